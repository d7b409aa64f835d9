#pragma once

#include "progress/game_slt_info.h"
#include "ui/window_extend.h"

namespace cabinet {
namespace UI::Common {
class UIFinishContentFrame;
}

struct NextStep;

/// Follows every win: shows the experience gained, may offer a video, and leads on (see
/// `NextStep`).
class FinishWindow : public WindowExtend {
 public:
  enum class FinishVideoType { GIVE_COIN, USE_ROULETTE };

  /// See `LobbyUtils::OpenFinishWindow`. The window pays nothing itself.
  FinishWindow(GameName gameName, int gameSecondRecord, int gameLevel, int gameStage, int oldLevel,
               int oldExp, bool isLevelRewardPaid);

 protected:
  void OnInit() override;

 private:
  void InitView();
  void InitControl();
  void VideoStateCheck();
  void ShowEffect();

  /// Fades the content out, and then acts. Does nothing, and says so, while a fade is under way.
  bool FadeOutThen(Action action);
  void OnNextStageClick();
  void OnHomeClick();
  void OnReplayClick();
  void OnWatchVideoClick();
  void OnUseRouletteClick();
  void ShowVideo(FinishVideoType type);
  void OnVideoClose(bool rwd, FinishVideoType finishVideoType);
  void OnJoinNextStage(bool fromVideoClose);
  /// Offers the other game, if that is what the step is.
  bool TryOpenExtendGameActive(const NextStep& step);
  void OfferMode(GameMode mode, bool fromVideoClose);

  GameSltInfo _won;
  int _oldLevel, _oldExp;
  bool _isLevelRewardPaid;
  /// Whether the video offer shows.
  bool _isVideoTrap = false;
  UI::Common::UIFinishContentFrame* _content = nullptr;
};

}  // namespace cabinet
