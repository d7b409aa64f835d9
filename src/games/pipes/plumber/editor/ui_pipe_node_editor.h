#pragma once

#include <vector>

#include "UI/Plumber/UIPipeNodeEditorBase.h"

namespace cabinet::UI::Plumber {

/// One cell of the editor's board. A click paints it when it is empty, and else turns or erases it.
class UIPipeNodeEditor : public UIPipeNodeEditorBase {
 public:
  /// Shows that cell of `PlumberEditorModel::inst()` afresh.
  void SetIndex(int index);

 protected:
  void ConstructFromResource() override;

 private:
  void InitPipeUI();
  void OnClickNode();

  int _index = 0;
  std::vector<tk::Widget*> _pipleUIs;
};

}  // namespace cabinet::UI::Plumber
