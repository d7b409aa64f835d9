/*
 * Proves, compares, rates and plays the levels of the weave game. Each of these parses the level's
 * text anew, and the stored tips serve as the answer throughout. A proof runs them twice on fresh
 * models, once as free moves and once as the game's own tips, because the two go by different
 * rules. Playing turns the same tips into drags on the board.
 */
#include "driver/driver.h"
#include "games/lines/weave/rules/grid_layout.h"
#include "games/lines/weave/rules/weave_geometry.h"
#include "games/weave/weave_maker.h"
#include "games/weave/weave_player.h"
#include "levels/symmetry.h"

namespace cabinet::weave {
namespace {

using levels::Level;

WeaveLineLevelData Read(const Level& level) {
  return levels::Readable(ParseWeaveLevel(level.text));
}

/// Forced moves skip the crossing test, so the answer is made as free moves.
void ProveAnswer(const WeaveLineLevelData& data) {
  WeaveLineModel model = FreeModel(data);
  for (int step = 1; const Move& move : data.lstTips) {
    // Tested before each move, so the goal must be reached by the last move and no sooner.
    Require(!model.CheckComplete(), "it is won before move {}", step);
    Require(TryMove(model, move), "move {} is refused", step);
    ++step;
  }
  Require(!data.lstTips.empty() && model.CheckComplete(), "the answer does not win");
}

void ProveTips(const WeaveLineLevelData& data) {
  WeaveLineModel model = FreeModel(data);
  while (model.CanAddTipStep()) {
    // A tip may leave several forced moves, and all are made before the next tip is asked for.
    model.TipOnce();
    while (const auto move = model.ForcedMove()) Require(TryMove(model, *move), "a tip is refused");
  }
  Require(model.CheckComplete(), "the tips do not win");
}

class WeaveKit : public levels::Kit {
 public:
  void Generate(levels::Campaign& campaign) const override { MakeLevels(campaign); }

  void Prove(const Level& level) const override {
    const WeaveLineLevelData data = Read(level);
    // TryMove only ever edits figure 0.
    Require(data.levelMode != WeaveLineLevelMode::DOUBLE, "a second figure cannot be edited");
    ProveAnswer(data);
    ProveTips(data);
  }

  /// By the goal alone: the same picture twice would feel like the same level.
  std::string Canonical(const Level& level) const override {
    // Merging first makes a line the same whether it was left whole or in collinear parts.
    const std::vector<Line> goal = MergeSegments(Read(level).lstGoalLine);
    const IVec2 size(WeaveLineDefine::COLUMN_COUNT, WeaveLineDefine::LINE_COUNT);
    return Json(levels::LeastOverSymmetries([&](levels::Symmetry symmetry) {
             std::vector<std::vector<int>> lines;
             for (Line line : goal) {
               const int a = symmetry.Index(line.first, size),
                         b = symmetry.Index(line.second, size);
               // The smaller end goes first and the lines are sorted, so neither direction nor
               // order counts: 14 to 10 and 10 to 14 both give {10, 14}. The least list over all
               // symmetries then stands for every turned or mirrored twin.
               lines.push_back({std::min(a, b), std::max(a, b)});
             }
             std::ranges::sort(lines);
             return lines;
           }))
        .Dump();
  }

  Json Rate(const Level& level) const override {
    const WeaveLineLevelData data = Read(level);
    // MeasureDifficulty seeds its own random plays with a fixed number, so a level rates the same
    // each time.
    return Json::Object({{"moves", data.lstTips.size()}, {"difficulty", MeasureDifficulty(data)}});
  }

  void Play(const Level& level, Driver& driver) const override {
    const tk::Widget& board = driver.Get("frmPlay");
    const auto onStage = [&](geo::Point place) {
      return board.LocalToGlobal(GridLayout{board.Size()}.At(place));
    };
    for (const auto& [line, point] : Read(level).lstTips) {
      // A line is grabbed at its middle, the spot that CanGrab in the maker keeps clear of other
      // lines.
      driver.Drag({onStage(line.Segment().PointAt(0.5)), onStage(GetPointColumnAndLine(point))});
    }
  }
};

const levels::Registration<WeaveKit> REGISTRATION{GameName::WEAVE_LINE};

}  // namespace
}  // namespace cabinet::weave
