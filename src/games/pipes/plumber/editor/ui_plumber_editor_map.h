#pragma once

#include "UI/Plumber/UIPlumberEditorMapBase.h"

namespace cabinet::UI::Plumber {

class UIPlumberEditorMap : public UIPlumberEditorMapBase {
 public:
  /// Shows the board of `PlumberEditorModel::inst()` afresh.
  void Rebuild();
};

}  // namespace cabinet::UI::Plumber
