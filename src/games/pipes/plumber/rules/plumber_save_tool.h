#pragma once

#include <string>
#include <string_view>

#include "games/pipes/plumber/rules/plumber_level.h"

namespace cabinet::plumber {

/// Writes the editor's files: "1_12.json" and "1_12_answer.json" for level 12 of mode 1.
class PlumberSaveTool {
 public:
  static constexpr std::string_view FOLDER = "Assets/Editor/PlumberData/";

  static std::string LevelPath(int mode, int level);
  static std::string AnswerPath(int mode, int level);

  /// Each is false, after logging why, when the file was left as it was. A board that could not be
  /// read back is not written.
  [[nodiscard]] static bool SaveLevelData(const PlumberLevelData& data);
  [[nodiscard]] static bool SaveAnswerData(const PlumberAnswerData& data);

  /// Does nothing: `cabinet-levels gather` joins the editor's files into the shipped ones.
  static void MergeEditorData() {}
};

}  // namespace cabinet::plumber
