#pragma once

#include "UI/Escape/UIEscapeGuiderBase.h"
#include "games/shapes/escape/rules/escape_model.h"

namespace cabinet::UI::Escape {

/// The ghost of a block, where a step of a hint wants it.
class UIEscapeGuider : public UIEscapeGuiderBase {
 public:
  void Init(escape::EscapeModel& model, const escape::SolveStep& step);
  /// The cells that the block will cover, rising.
  const std::vector<int>& Cells() const { return _lstSolveBlockIndex; }

 private:
  std::vector<int> _lstSolveBlockIndex;
};

}  // namespace cabinet::UI::Escape
