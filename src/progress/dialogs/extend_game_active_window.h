#pragma once

#include "progress/game_types.h"
#include "ui/window_extend.h"

namespace cabinet {

/// After a win, offers another game; declining goes on with the selected one.
class ExtendGameActiveWindow : public WindowExtend {
 public:
  /// `isExtend` says that the game offered is the selected game's companion.
  ExtendGameActiveWindow(GameName extendGameName, bool isExtend);

 protected:
  void OnInit() override;
  void OnCloseBtnClick() override;

 private:
  void OnPlayClick();

  GameName _extendGameName;
  bool _isExtend;
};

}  // namespace cabinet
