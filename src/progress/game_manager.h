#pragma once

#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <optional>

#include "platform/base/handle.h"
#include "platform/base/singleton.h"
#include "progress/game_types.h"

namespace cabinet {

/// Starts games, through their entry objects (listed in `app/game_table.cpp`). An entry object
/// loads the selected level, opens its play window and sends `ENTER_GAME`.
class GameManager : public Tracked, public Singleton<GameManager> {
 public:
  GameManager();

  /// The games share one `Entry`, made when the first is entered and then kept. Every entry calls
  /// `start`; all but the first call `dispose` before it, if there is one.
  template <class Entry>
  void Register(std::initializer_list<GameName> games, void (Entry::*start)(),
                void (Entry::*dispose)() = nullptr) {
    const auto enter = [start, dispose, kept = std::make_shared<std::optional<Entry>>()] {
      if (!*kept) {
        kept->emplace();
      } else if (dispose) {
        std::invoke(dispose, **kept);
      }
      std::invoke(start, **kept);
    };
    for (const GameName game : games) _entries[game] = enter;
  }

  /// Enters the game, if it has an entry object. No interstitial follows a rewarded video.
  void ChangeGame(GameName gameName, bool fromVideoClose = false);
  /// Sends `AD_VIDEO_STATE_CHANGE`.
  void OnVideoStateChange(bool avaiable);

 private:
  void OnEnterGame();

  std::map<GameName, std::function<void()>> _entries;
  bool _fromVideoClose = false;
};

}  // namespace cabinet
