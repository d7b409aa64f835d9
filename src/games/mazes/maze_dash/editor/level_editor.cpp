/*
 * Turns the editor's commands into changes of the model's level. The commands on the open level go
 * through RequireLevel, and until Open has succeeded they only set a status. Choose stores a state
 * and a selection, and ClickCell applies them to a cell, so the meaning of `_selectIndex` depends
 * on the state. Saving and solving both relate locks to keys first.
 */
#include "games/mazes/maze_dash/editor/level_editor.h"

#include "games/mazes/maze_dash/rules/io_tool.h"
#include "games/mazes/maze_dash/rules/model_tool.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "progress/lobby_model.h"

namespace cabinet::maze_dash {
namespace {

using enum EditorState;

constexpr int MAX_NUMBER = 9999;

// An empty optional compares below any number, so text that does not parse fails the first test
// just as 0 does. With a maximum of 9999, "12" gives 12 and "10000" gives nothing.
std::optional<int> ParseCount(std::string_view text, int max) {
  const auto number = ParseNumber<int>(text);
  return number >= 1 && number <= max ? number : std::nullopt;
}

std::string_view StatusOf(EditorState state) {
  switch (state) {
    case SET_MAP: return "当前正在编辑地图";
    case ADD_ITEM: return "当前正在添加物品";
    case DELETE_ITEM: return "当前正在删除物品";
    case ADD_ITEM_RELATION: return "当前正在添加物品关联";
    case DELETE_ITEM_RELATION: return "当前正在删除物品关联";
    case SET_PLAYER_COLOR: return "当前正在设置玩家颜色";
    case SET_PLAYER: return "当前正在设置玩家";
    default: return "";
  }
}

// The old answer is dropped before the check, so a level that is not playable ends up without one.
// Init follows the relating of locks, so that the search starts from the level with its relations
// made.
bool Solve(MazeDashModel& model) {
  // The answer must be for the level as it will be saved.
  model.levelData.RelateLocksToKeys(model.configData);
  model.levelData.staAnswer.clear();
  if (!model.levelData.IsPlayable(model.configData)) return false;
  model.Init();
  return MazeDashModelTool(model).AchieveAnsterStep();
}

}  // namespace

// Failures return before the model is touched, so a level that was already open stays open.
void LevelEditor::Open(const Form& form) {
  const auto mode = ParseCount(form.mode, MAX_NUMBER), number = ParseCount(form.level, MAX_NUMBER);
  if (!mode || !number) {
    _status = "模式和关卡必须是正整数";
    return;
  }
  const bool isSaved = MazeDashIOTool::HasLevelFile(*mode, *number);
  auto level = isSaved ? MazeDashIOTool::ReadLevelData(*mode, *number) : NewLevel(form);
  if (!level || !level->Fits(_model.configData)) {
    // When NewLevel gives nothing it has set its own status, so only a saved file is reported
    // here.
    if (isSaved) _status = fmt::format("关卡{}_{}读取失败！", *mode, *number);
    return;
  }
  // The numbers typed replace those in the record, so that it carries the name it was opened by.
  level->mode = *mode;
  level->level = *number;
  _model.levelData = std::move(*level);
  _hasLevel = true;
  // `_hasLevel` must be set by now, or Choose would refuse. Called without an index, it also drops
  // a selection that may not fit the new level, such as a snake's.
  Choose(SET_MAP);
}

std::optional<MazeDashLevelData> LevelEditor::NewLevel(const Form& form) {
  constexpr int MAX = MazeDashDefine::MAX_SIDE;
  const auto rows = ParseCount(form.rows, MAX), columns = ParseCount(form.columns, MAX);
  const auto players = ParseCount(form.players, MAX);
  if (rows && columns && players) return MazeDashLevelData::Blank(*rows, *columns, *players);
  _status = fmt::format("行数、列数和玩家数必须是1到{}的整数", MAX);
  return std::nullopt;
}

bool LevelEditor::RequireLevel() {
  if (!_hasLevel) _status = "请先打开关卡";
  return _hasLevel;
}

// Needs an index from the item palette, and not −1. In the standard configuration, 2 gives
// DIRECTION.
const MazeDashItemData& LevelEditor::SelectedKind() const {
  return _model.configData.dicItemData.begin()[_selectIndex].second;
}

void LevelEditor::Choose(EditorState state, int index) {
  if (!RequireLevel()) return;
  // Compared before the fields are overwritten. The first click on the arrow only selects it; a
  // second one in a row turns it.
  const bool isAgain = state == _editorState && index == _selectIndex;
  _editorState = state;
  _selectIndex = index;
  _status = StatusOf(state);
  if (index < 0) return;
  if (state == SET_PLAYER_COLOR) _model.levelData.playerColorIndex = index;
  if (state == ADD_ITEM && isAgain && SelectedKind().itemName == "DIRECTION") {
    _direction = Turned(_direction, 1);
  }
}

void LevelEditor::ClickCell(int key) {
  if (!RequireLevel()) return;
  const EditorState state = _editorState;
  // Deleting and relating need no palette choice, so −1 is refused only in the states that use the
  // index below.
  if (_selectIndex < 0 && (state == SET_MAP || state == ADD_ITEM || state == SET_PLAYER)) {
    _status = "请先选择地块、物品或玩家";
    return;
  }
  MazeDashLevelData& level = _model.levelData;
  switch (state) {
    case SET_MAP: level.lstMapData[key] = static_cast<MazeDashMapState>(_selectIndex); break;
    case ADD_ITEM:
      level.dicItemData[key] = MazeDashLevelItemData::Of(SelectedKind(), _direction);
      break;
    case DELETE_ITEM: level.dicItemData.Remove(key); break;
    case ADD_ITEM_RELATION:
    case DELETE_ITEM_RELATION: ClickRelation(key); break;
    case SET_PLAYER: level.lstPlayerData[_selectIndex].initIndex = key; break;
    default: break;
  }
}

void LevelEditor::ClickRelation(int key) {
  if (_selectIndex < 0) {
    _selectIndex = key;
    _status = fmt::format("选中了{}", key);
    return;
  }
  // The pair is complete, so the selection returns to −1 and the next click starts another.
  // Clicking 3 and then 7 in ADD_ITEM_RELATION calls Relate(3, 7).
  const int first = std::exchange(_selectIndex, -1);
  if (_editorState == ADD_ITEM_RELATION) {
    _model.levelData.Relate(first, key);
    _status = fmt::format("关联成功：{}-{}", first, key);
  } else {
    _model.levelData.Unrelate(first, key);
    _status = fmt::format("解除关联成功：{}-{}", first, key);
  }
}

void LevelEditor::Save() {
  if (!RequireLevel()) return;
  MazeDashLevelData& level = _model.levelData;
  level.RelateLocksToKeys(_model.configData);
  const bool saved = MazeDashIOTool::SaveLevelData(level);
  _status =
      fmt::format("关卡{}_{}{}", level.mode, level.level, saved ? "保存成功！" : "保存失败！");
}

void LevelEditor::GenerateAnswer() {
  if (RequireLevel()) _status = Solve(_model) ? "生成答案成功！" : "生成答案失败！";
}

void LevelEditor::GenerateAllAnswers() {
  // A model of its own, so that the level on the screen stays the one being edited.
  MazeDashModel model;
  model.configData = _model.configData;
  const auto solveFile = [&](int mode, int number) {
    const auto level = MazeDashIOTool::ReadLevelData(mode, number);
    if (!level || !level->Fits(model.configData)) return false;
    model.levelData = *level;
    // The file is written only after solving has succeeded, so a level without an answer keeps its
    // old file.
    return Solve(model) && MazeDashIOTool::SaveLevelData(model.levelData);
  };

  int failures = 0;
  const auto& modes = LobbyModel::inst().GetGameBrief(GameName::MAZE_DASH).arrInfos;
  for (int mode = 1; mode <= std::ssize(modes); ++mode) {
    for (int number = 1; number <= modes[mode - 1].stageNum; ++number) {
      // A missing file is skipped and does not count as a failure.
      if (!MazeDashIOTool::HasLevelFile(mode, number) || solveFile(mode, number)) continue;
      ++failures;
      Log::Info("{}_{}生成失败!", mode, number);
    }
  }
  _status = fmt::format("生成完毕，{0}个关卡生成失败！", failures);
}

}  // namespace cabinet::maze_dash
