#pragma once

#include <optional>

#include "UI/Plumber/UIPlumberPlayFrameBase.h"

namespace cabinet::UI::Common {
class UICommonGuideFrame;
}

namespace cabinet::UI::Plumber {

/// The board in play, and the hand that walks a new player through the first level's three taps.
class UIPlumberPlayFrame : public UIPlumberPlayFrameBase {
 public:
  /// Shows `PlumberModel::inst()`. Call it once.
  void InitInfo();
  /// Takes the guide, which must be running, back to its first pipe.
  void ResetGuide();
  void RotateAllPipe();

 protected:
  void OnDispose() override;

 private:
  tk::Widget* GuidePipe(int step) const;
  void StartGuide();
  void StopGuide();
  void OnGuidePipeClick(int step);
  void OnPipeRotateOver();
  void AllowOnly(int step);

  Handle<Common::UICommonGuideFrame> _finger;
  Handle<Tween> _fingerMove;
  /// The step that opens when the turn under way is over.
  std::optional<int> _nextStep;
};

}  // namespace cabinet::UI::Plumber
