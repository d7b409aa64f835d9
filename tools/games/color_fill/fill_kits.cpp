/*
 * Proves, compares, rates and plays the levels of the two fill games. A shared kit does all but
 * generating and proving, for which each game adds its own model, tool and play. Proving and
 * playing take their drags from the same function, so the strokes checked against the rules are
 * those that the driver later draws. A proof first draws the answer, then resets the board and
 * wins again by hints alone.
 */
#include "driver/driver.h"
#include "games/color_fill/fill_makers.h"
#include "games/colourfill/color_fill/rules/arrows.h"
#include "games/colourfill/color_fill/rules/color_fill_play.h"
#include "games/colourfill/fill_one_line/rules/fill_one_line_play.h"
#include "games/colourfill/view/fill_window.h"
#include "levels/symmetry.h"

namespace cabinet::colorfill {
namespace {

using levels::Level;

// Far above the limits used while making levels, so that more searches run to their end and give
// an exact count.
constexpr SearchLimits RATING_LIMITS{.solutions = 10'000, .steps = 1'000'000};

LevelData Read(const Level& level) { return levels::Readable(ParseLevel(level.text)); }

/// The drags that draw the answer: each path up to its first lock, and then what lies behind those.
/// A tutorial's colours come in the order of its steps.
Paths Strokes(const LevelData& level) {
  Paths paths = PathsOf(level);
  const auto steps = Listed(level.lstGuide);
  // The sort is stable: without a guide each colour compares equal and the paths keep their order.
  std::ranges::stable_sort(paths, {}, [&](const CellPath& path) {
    return std::ranges::find(steps, level.lstGridData[path[0]].colorType,
                             &ColorFillGuideStruct::guideColor);
  });
  Paths strokes, behindLocks;
  for (const CellPath& path : paths) {
    const auto lock = std::find_if(path.begin() + 1, path.end(),
                                   [&](int cell) { return level.IsLockGrid(cell); });
    // For a path 0, 1, 2, 3 with its lock at 2, this adds the stroke 0, 1, and the next line keeps
    // 1, 2, 3 for later. The later stroke begins on the last cell drawn, to carry on from there.
    // With the lock in second place there is no first stroke and the whole path waits.
    if (lock > path.begin() + 1) strokes.emplace_back(path.begin(), lock);
    if (lock != path.end()) behindLocks.emplace_back(lock - 1, path.end());
  }
  strokes.insert(strokes.end(), behindLocks.begin(), behindLocks.end());
  return strokes;
}

/// Leaves the board as it began.
void ProveAnswer(FillPlay& play) {
  FillModel& model = play.Model();
  // Without this check, a board that counts as won from the outset would seem to be won by its
  // answer.
  Require(!play.Tool().IsCompleteLevel(), "it is won at the start");
  for (const CellPath& stroke : Strokes(model.levelData)) {
    play.Select(model.GetPointStruct(stroke[0]));
    for (int cell : std::span(stroke).subspan(1)) {
      // Asked cell by cell, just before each is added, since what the rules allow depends on what
      // has been drawn so far.
      Require(play.IsCanFillGrid(cell), "the rules keep the answer out of cell {}", cell);
      play.CreateNewColorPoint(*model.GetPointStruct(cell));
    }
  }
  Require(play.Tool().IsCompleteLevel(), "its answer does not win");
  play.Reset();
}

void ProveHints(const FillPlay& play, auto hint) {
  // Allows at most one hint for each point of the board, so hints that make no progress end in an
  // error instead of an endless loop.
  for (std::size_t left = play.Model().lstGridPoint.size(); !play.Tool().IsCompleteLevel();
       --left) {
    Require(left > 0, "hints do not win it");
    hint();
  }
}

void ProveMarks(const LevelData& level) {
  for (const auto& [cell, color, place] : level.lstGridData) {
    const int marks = level.IsKeyGrid(cell) + level.IsLockGrid(cell) + level.IsLimitNumGrid(cell) +
                      level.ArrowAt(cell).has_value();
    // The right side is 0 for a blocked cell and 1 for a coloured one: the first may bear no mark,
    // the second at most one.
    Require(marks <= (color != ColorType::NONE), "cell {} has a mark too many", cell);
    Require(place > 0 || !level.IsLockGrid(cell), "cell {} is both a start and a lock", cell);
  }
  for (const auto& [color, path] : level.Answer()) {
    if (color == ColorType::NONE) continue;
    Require(path.size() > 1, "{} has only one cell", color);
    // The list is empty for a level without a guide, which then passes. Otherwise each colour of
    // the answer needs a step.
    const auto steps = Listed(level.lstGuide);
    Require(steps.empty() || std::ranges::count(steps, color, &ColorFillGuideStruct::guideColor),
            "the guide leaves out {}", color);
  }
}

/// What the player sees in a cell, on a board that is turned.
std::string Describe(const LevelData& level, const Grid& grid, levels::Symmetry symmetry) {
  if (grid.colorType == ColorType::NONE) return "#";
  const auto length = std::ranges::count(level.lstGridData, grid.colorType, &Grid::colorType);
  // Only a path's first cell shows its length; the others give a dot, so levels that differ just
  // in their hidden routes come out equal.
  std::string text = grid.pt == 0 ? std::to_string(length) : ".";
  if (level.IsKeyGrid(grid.idx)) text += 'K';
  if (level.IsLockGrid(grid.idx)) text += 'L';
  // Counts the cells from here to the path's end, this one included: place 2 on a path of 5 gives
  // N3.
  if (level.IsLimitNumGrid(grid.idx)) text += 'N' + std::to_string(length - grid.pt);
  if (const auto arrow = level.ArrowAt(grid.idx)) {
    // One digit for each side, in the order -x, -y, +x, +y after turning: 1 if the path may come
    // from there, 2 if it may go on there, 3 for both.
    std::string ways = "0000";
    for (IVec2 move : {IVec2(1, 0), IVec2(0, 1), IVec2(-1, 0), IVec2(0, -1)}) {
      const IVec2 turned = symmetry.Turn(move);
      ways[turned.x != 0 ? 1 + turned.x : 2 + turned.y] +=
          IsRightLastDirection(*arrow, move) + 2 * IsRightNextDirection(*arrow, move);
    }
    text += 'A' + ways;
  }
  return text;
}

class FillKit : public levels::Kit {
 public:
  std::string Canonical(const Level& level) const override {
    const LevelData data = Read(level);
    return levels::LeastOverSymmetries([&](levels::Symmetry symmetry) {
      // The width comes first because the cells follow in one flat list, where 2x8 and 4x4 would
      // look alike.
      std::string text = std::to_string(symmetry.Size(data.Size()).x);
      for (const Grid& grid : symmetry.Grid(data.lstGridData, data.Size())) {
        text += ',' + Describe(data, grid, symmetry);
      }
      return text;
    });
  }

  Json Rate(const Level& level) const override {
    const Survey survey = Search(Read(level), RATING_LIMITS);
    Json rating = Json::Object({{"cells", survey.cells},
                                {"searchedAll", survey.isWhole},
                                {"solutions", survey.solutions.size()},
                                {"forks", survey.forks}});
    // A search that was cut short has no reliable difficulty, so the entry is left out.
    if (survey.isWhole && survey.chance > 0) rating.Set("difficulty", survey.Difficulty());
    return rating;
  }

  void Play(const Level& level, Driver& driver) const override {
    const auto* window = driver.FindOfType<FillWindow>();
    Require(window != nullptr, "its window is not open");
    for (const CellPath& stroke : Strokes(Read(level))) {
      // Waits before every stroke, as the one before may have left the board unable to take
      // touches.
      driver.WaitUntil([&] { return window->IsBoardTouchable(); }, "the board");
      std::vector<Vec2> points;
      for (int cell : stroke) points.push_back(window->CellOnStage(cell));
      driver.Drag(points);
    }
  }
};

class ColorFillKit : public FillKit {
  void Generate(levels::Campaign& campaign) const override { MakeColorFillCampaign(campaign); }

  void Prove(const Level& level) const override {
    const LevelData data = Read(level);
    ProveMarks(data);
    // The model is given a pointer to the level, and the tool and the play are each built on the
    // object before, so the order of these declarations has to stay.
    ColorFillModel model;
    model.SetLevelData(&data);
    ColorFillTool tool(model);
    ColorFillPlay play(tool);
    ProveAnswer(play);
    ProveHints(play, [&] { play.Hint(); });
  }
};

class FillOneLineKit : public FillKit {
  void Generate(levels::Campaign& campaign) const override { MakeFillOneLineCampaign(campaign); }

  void Prove(const Level& level) const override {
    LevelData data = Read(level);
    // The mode and the number come from the level's place in the campaign, not from its text, and
    // are filled in before the guide check and the model use them.
    data.level = LevelOf(level.mode);
    data.stage = level.num;
    Require(!LacksGuidePath(level.name, data), "its guide has no black path to follow");
    FillOneLineModel model;
    model.SetLevelData(&data);
    FillOneLineTool tool(model);
    FillOneLinePlay play(tool);
    ProveAnswer(play);
    ProveHints(play, [&] {
      // One hint spans several cells here, and the whole run counts as a single hint towards the
      // limit.
      for (int cells = play.BeginHint(); cells > 0; --cells) play.AddHintCell();
    });
  }
};

const levels::Registration<ColorFillKit> COLOR_FILL_KIT{GameName::COLOR_FILL};
const levels::Registration<FillOneLineKit> FILL_ONE_LINE_KIT{GameName::FILL_ONE_LINE};

}  // namespace
}  // namespace cabinet::colorfill
