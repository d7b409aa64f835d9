/*
 * Edits a level board, searches it for an answer and writes the outcome as JSON files. A board
 * enters through CreateMap or LoadLevel, changes click by click in OnClickML, and is copied by
 * FindPath into `_searched`, which is what SaveLevel writes. So a search must come between a new
 * board and its saving, and later clicks reach the file only after another search. CreateLevels
 * stands apart: it converts grid texts straight into files and leaves the board alone.
 */
#include "games/mazes/moonie/editor/level_draft.h"

#include "core/asset_manager.h"
#include "core/editor_files.h"
#include "games/mazes/moonie/rules/automatic_find_path.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"

namespace cabinet::moonie {
namespace {

using enum LatticeType;

constexpr std::string_view FOLDER = "Assets/Resources/bundle/Moonie/";
constexpr std::size_t SHORT_LIMIT = 100;

std::string FilePath(std::string_view name) { return fmt::format("{}{}.json", FOLDER, name); }

}  // namespace

bool WriteLevelFile(std::string_view name, const MoonieLevelData& level) {
  return EditorFiles::Write(FilePath(name), level.ToJson());
}

// Drops the results of the last search along with the old board, or SaveLevel could still write
// that one.
void LevelDraft::SetBoard(MoonieLevelData board) {
  _board = std::move(board);
  _searched.reset();
  _unreached.reset();
  _status = "创建地图完成，可以布置关卡";
}

bool LevelDraft::CreateMap(std::string_view width, std::string_view height) {
  constexpr int MIN = MoonieLevelData::MIN_SIDE, MAX = MoonieLevelData::MAX_SIDE;
  if (width.empty() || height.empty()) return false;
  const auto x = ParseNumber<int>(width), y = ParseNumber<int>(height);
  // A field that is no number parses to an empty optional, which compares as less than any number,
  // so `std::min` picks it and this check refuses it too.
  if (std::min(x, y) < MIN || std::max(x, y) > MAX) {
    _status = fmt::format("宽高必须是{}到{}的整数", MIN, MAX);
    return false;
  }
  auto board = MoonieLevelData::Solid(*x, *y);
  for (Cell cell : board.Cells()) {
    if (board.IsInner(cell)) board.At(cell) = CAN_WALK;
  }
  SetBoard(std::move(board));
  return true;
}

bool LevelDraft::LoadLevel(std::string_view chapter, std::string_view level) {
  const auto mode = ParseNumber<int>(chapter), stage = ParseNumber<int>(level);
  if (!mode || !stage) {
    _status = "宽=章节，高=关卡，输入章节和关卡";
    return false;
  }
  // What the tool has saved is not yet among the app's resources.
  const std::string name = fmt::format("{}_{}", *mode, *stage);
  auto text = EditorFiles::Read(FilePath(name));
  if (!text) text = AssetManager::LoadText("bundle/Moonie/" + name);
  auto board = text ? MoonieLevelData::FromJson(*text) : std::nullopt;
  if (!board) {
    _status = text ? "关卡读取失败" : "没有这个关卡";
    return false;
  }
  SetBoard(std::move(*board));
  return true;
}

void LevelDraft::OnClickML(Cell cell) {
  if (!_board.IsInner(cell)) return;
  const bool isMarked = _unreached == cell;
  if (isMarked) _unreached.reset();
  LatticeType& type = _board.At(cell);
  if (OnSetPlayerState) {
    type = type == PLAYER_POS ? CAN_WALK : PLAYER_POS;
  } else {
    // A marked cell ends as floor and loses its mark; it takes a second click to make it a wall.
    type = type == CAN_WALK && !isMarked ? NO_WALK : CAN_WALK;
  }
}

bool LevelDraft::BeginSearch() {
  _unreached.reset();
  _searched.reset();
  const bool hasStart = _board.Start().has_value();
  _status = hasStart ? "运算中" : "没有设置起点";
  return hasStart;
}

void LevelDraft::FindPath() {
  if (!BeginSearch()) return;
  MoonieLevelData level{_board.levelData, _board.width};
  // The board may hold several start cells but a level has one, so all become floor and the one
  // that Start() picks is put back. With starts at (1,5) and (3,2), (3,2) stays.
  std::ranges::replace(level.levelData, PLAYER_POS, CAN_WALK);
  level.At(*_board.Start()) = PLAYER_POS;

  auto [path, unreached] = AutomaticFindPath(MooniePlay(level), SHORT_LIMIT).Run();
  level.pathInfo = std::move(path);
  _searched = std::move(level);
  _unreached = unreached;
  _status = unreached ? "不可过关卡" : "可过关卡";
}

void LevelDraft::SaveLevel(std::string_view name) {
  if (name.empty()) {
    _status = "没有关卡名字";
  } else if (name.find_first_of("/\\") != name.npos) {
    _status = "关卡名字不能包含斜杠";
  } else if (!_searched) {
    _status = "先进行运算，再保存关卡";
  } else {
    _status = WriteLevelFile(name, *_searched) ? "保存成功" : "保存失败";
  }
}

void LevelDraft::CreateLevels() {
  const std::string folder = fmt::format("{}TextAsset", FOLDER);
  int position = 0, written = 0;
  for (const std::string& file : EditorFiles::List(folder)) {
    // Counts files that fail too, so an output number follows the place in the listing: if the
    // second of three is no grid, 3_1 and 3_3 are written.
    ++position;
    const auto level = ConvertGridText(EditorFiles::Read(folder + '/' + file).value_or(""));
    if (!level) Log::Error("@CreateMoonieLevel {} is no grid", file);
    written += level && WriteLevelFile(fmt::format("3_{0}", position), *level);
  }
  _status = fmt::format("转换完成：{}/{}", written, position);
}

std::optional<MoonieLevelData> ConvertGridText(std::string_view text) {
  constexpr int HEADING = 5, ENDING = 4;
  const auto lines = Split(text, '\n');
  if (lines.size() <= HEADING + ENDING) return std::nullopt;

  // The width is the number of commas in the first row: "0,1,1," gives 3. What follows the last
  // comma is no number and is skipped below.
  MoonieLevelData level{.width = static_cast<int>(std::ranges::count(lines[HEADING], ','))};
  for (std::size_t i = HEADING; i < lines.size() - ENDING; ++i) {
    for (std::string_view field : Split(lines[i], ',')) {
      if (const auto value = ParseNumber<int>(field)) {
        level.levelData.push_back(*value == 0 ? NO_WALK : CAN_WALK);
      }
    }
  }
  // The zero test comes first because the remainder divides by the width.
  if (level.width == 0 || level.levelData.size() % level.width != 0) return std::nullopt;

  for (int x = 0; x < level.width; ++x) {
    for (int y = level.Height() - 1; y >= 1; --y) {
      if (!level.IsFloor({x, y})) continue;
      level.At({x, y}) = PLAYER_POS;
      return level;
    }
  }
  return std::nullopt;
}

}  // namespace cabinet::moonie
