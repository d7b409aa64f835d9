#pragma once

#include "games/shapes/tangram/rules/tangram_level.h"
#include "ui/window_extend.h"

namespace cabinet::tangram {

/// Loads a level of `TANGRAM`, or starts an empty one in place of a blank entry of the level files,
/// and writes it to a file of its own. It has no drawing tools.
class TangramEditorWindow final : public WindowExtend {
 public:
  TangramEditorWindow();

 private:
  void OnInit() override;

  void OnConfirmClick();
  void OnSaveLevelDataClick();
  void RandomHandle();
  std::optional<TangramLevelData> MakeEmptyLevel() const;
};

}  // namespace cabinet::tangram
