#pragma once

#include <vector>

#include "UI/Plumber/UIPipeNodeBase.h"

namespace cabinet::plumber {
class PipeView;
}

namespace cabinet::UI::Plumber {

/// One cell of the board in play. A tap turns it and locks it until its pipes have come to rest,
/// when it sends `PIPE_UI_ROTATE_OVER`. A cell with nothing to turn stays locked.
class UIPipeNode : public UIPipeNodeBase {
 public:
  /// Shows that cell of `PlumberModel::inst()`. Call it once.
  void InitInfo(int index);
  /// The spin that celebrates a win.
  void RotateAllPipe();

 protected:
  void ConstructFromResource() override;

 private:
  void OnPipeClick();
  void OnPipeUiRotateOver();

  int _indexInMap = 0;
  std::vector<plumber::PipeView*> _pipeUIs;
};

}  // namespace cabinet::UI::Plumber
