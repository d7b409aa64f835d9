/*
 * Stores unfinished games and the tutorial flag in the preferences. Saving writes the counters and
 * the cells that the player has touched as JSON, under a key made from level and stage. Loading
 * goes the other way through `ReadRecord`, `ReadNode` and `ReadMarks`, which check the values
 * against their ranges and the stage's board before a record is handed out. The caller then
 * applies it with `Restore`.
 */
#include "games/sudoku/rules/sudoku_model.h"

#include "platform/base/json.h"
#include "platform/base/strings.h"
#include "platform/host/prefs.h"
#include "progress/prefs_def.h"

namespace cabinet::sudoku {
namespace {

using host::Prefs;

/// Far beyond any real game, and far enough from overflow for the counts to go on rising.
constexpr int MAX_COUNT = 1'000'000'000;

// Marks 2, 5 and 9 become "2,5,9", and no marks become an empty text. `ReadMarks` is the inverse.
std::string JoinMarks(const Digits& marks) {
  std::string text;
  for (int mark : marks) text += fmt::format("{}{}", text.empty() ? "" : ",", mark);
  return text;
}

Digits ReadMarks(std::string_view text) {
  Digits marks;
  if (text.empty()) return marks;
  for (std::string_view item : Split(text, ',')) {
    // Text that is no number becomes 0, which is not a digit, so it fails the same check as a
    // number out of range.
    const int mark = ParseNumber<int>(item).value_or(0);
    Require(IsDigit(mark), "\"{}\" is not a mark", item);
    marks.Add(mark);
  }
  return marks;
}

SudokuPlayRecordNode ReadNode(const Json& json, const Sudoku& sudoku) {
  const int index = json.Get("index", 0);
  const int num = json.Get("num", 0);
  // The range check must precede `GetNode`, which would throw `std::out_of_range` instead of the
  // error that `Require` raises.
  Require(index >= 0 && index < CELL_COUNT, "there is no cell {}", index);
  Require(!sudoku.GetNode(index).isRaw, "cell {} is a given", index);
  Require(num == 0 || IsDigit(num), "{} is not a digit", num);
  return {index, num, ReadMarks(json.Get<std::string>("strCandidate", ""))};
}

SudokuPlayRecord ReadRecord(const Json& json, const Sudoku& sudoku) {
  // A missing count reads as 0. Negative values and those above `MAX_COUNT` reject the whole
  // record.
  const auto count = [&](std::string_view key) {
    const int value = json.Get(key, 0);
    Require(value >= 0 && value <= MAX_COUNT, "\"{}\" is out of range", key);
    return value;
  };
  // The values fill the record by position, so their order must match that of the fields in
  // `SudokuPlayRecord`.
  SudokuPlayRecord record{count("iLevel"), count("iStage"), count("iUseTime"), count("iUseTipsCnt"),
                          count("resetCount")};
  if (const Json* nodes = json.Find("nodes")) {
    for (const Json& node : nodes->Items()) record.nodes.push_back(ReadNode(node, sudoku));
  }
  return record;
}

}  // namespace

void SudokuPlayRecord::Restore(Sudoku& sudoku) const {
  for (const auto& [index, num, candidates] : nodes) {
    SudokuNode& node = sudoku.GetNode(index);
    // Written directly, not through `FillNum`, which would amend marks all over the board and so
    // lose those that the player had set against the rules.
    node.num = num;
    node.lstCandidate = node.IsEmpty() ? candidates : Digits();
  }
}

std::string SudokuModel::GetPlayRecordKey(int level, int stage) {
  return Format(PrefsDef::SUDOKU_PALY_RECORD, level, stage);
}

void SudokuModel::SavePlayRecord(const Sudoku& sudoku, int level, int stage, int useTime,
                                 int useTipsCnt, int resetCount) {
  Json nodes = Json::Array();
  for (const SudokuNode& node : sudoku.GetNodes()) {
    // `CanClear` holds for exactly the cells that the player has filled or marked. Leaving out the
    // givens matters, since `ReadNode` rejects a record that names one.
    if (!sudoku.CanClear(node.index)) continue;
    nodes.Push(Json::Object({{"index", node.index},
                             {"num", node.num},
                             {"strCandidate", JoinMarks(node.lstCandidate)}}));
  }
  const Json record = Json::Object({{"iLevel", level},
                                    {"iStage", stage},
                                    {"iUseTime", useTime},
                                    {"iUseTipsCnt", useTipsCnt},
                                    {"resetCount", resetCount},
                                    {"nodes", nodes}});
  Prefs::inst().SetString(GetPlayRecordKey(level, stage), record.Dump());
}

std::optional<SudokuPlayRecord> SudokuModel::GetSudokuPlayRecord(int level, int stage,
                                                                 const Sudoku& sudoku) {
  const std::string key = GetPlayRecordKey(level, stage);
  // Tells a stage without a saved game, which is normal, from one whose record is bad.
  if (!Prefs::inst().HasKey(key)) return std::nullopt;
  auto record = ReadJson(Prefs::inst().GetString(key), "@SudokuModel dropped a bad saved game",
                         [&](const Json& json) { return ReadRecord(json, sudoku); });
  if (!record) {
    // Called while the record is still stored under its key. After the deletion the next call
    // stops at `HasKey`, so the same bad record is not read again.
    Prefs::inst().SetAside(key);
    RmovePlayRecord(level, stage);
  }
  return record;
}

void SudokuModel::RmovePlayRecord(int level, int stage) {
  Prefs::inst().DeleteKey(GetPlayRecordKey(level, stage));
}

bool SudokuModel::HasRunGuide() const {
  return Prefs::inst().GetInt(PrefsDef::SUDOKU_HAS_RUN_GUIDE) == 1;
}

void SudokuModel::SetGuided() { Prefs::inst().SetInt(PrefsDef::SUDOKU_HAS_RUN_GUIDE, 1); }

}  // namespace cabinet::sudoku
