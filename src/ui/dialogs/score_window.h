#pragma once

#include "ui/window_extend.h"

namespace cabinet {
namespace UI::Common {
class UIScoreWindow;
}

/// Asks for a rating with just yes and no, and reports the answer with `IS_SCORED`.
class ScoreWindow final : public WindowExtend {
 public:
  /// With `bDelayShow`, nothing shows for the first second.
  explicit ScoreWindow(bool bDelayShow);

 private:
  void OnInit() override;
  void OnCloseBtnClick() override;

  void ShowFrame();
  void OnAgreeClick();
  void OnDisagreeClick();

  UI::Common::UIScoreWindow* _uiPanel = nullptr;
  bool _bDelayShow;
};

}  // namespace cabinet
