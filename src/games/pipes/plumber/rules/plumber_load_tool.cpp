#include "games/pipes/plumber/rules/plumber_load_tool.h"

#include "core/editor_files.h"
#include "games/pipes/plumber/rules/plumber_save_tool.h"

namespace cabinet::plumber {
namespace {

template <class Record>
std::optional<Record> Stamped(std::optional<Record> record, int mode, int level) {
  if (record) {
    record->mode = mode;
    record->level = level;
  }
  return record;
}

}  // namespace

std::optional<PlumberLevelData> PlumberLoadTool::LoadLevelFromRes(int mode, int level) {
  const auto text = EditorFiles::Read(PlumberSaveTool::LevelPath(mode, level));
  return Stamped(ParseLevelDataFromJson(text.value_or("")), mode, level);
}

std::optional<PlumberAnswerData> PlumberLoadTool::LoadAnswerFromRes(int mode, int level) {
  const auto text = EditorFiles::Read(PlumberSaveTool::AnswerPath(mode, level));
  return Stamped(ParseLevelAnswerFromJson(text.value_or("")), mode, level);
}

}  // namespace cabinet::plumber
