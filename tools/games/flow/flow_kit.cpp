/*
 * Makes, proves, compares, rates and plays flow levels. Apart from making, each task first reads
 * the level from its text. Proving runs the game's own link rules twice, once with the stored
 * answer and once with hints alone, and between the two asks the linkage search behind RateLevel
 * whether the dots can be joined in another way. Playing drags the stored answer through the open
 * window.
 */
#include <algorithm>

#include "driver/driver.h"
#include "games/flow/flow_maker.h"
#include "games/pipes/flow/rules/flow_links.h"
#include "games/pipes/flow/view/flow_window.h"
#include "levels/symmetry.h"

namespace cabinet::flow {
namespace {

using levels::Level;

FlowLevelData Read(const Level& level) { return levels::Readable(ParseFlowLevel(level.text)); }

bool RunsAlongsideItself(const FlowGrid& grid, const Path& path) {
  for (std::size_t i = 0; i < path.size(); ++i) {
    // Starting at i + 2 skips the next cell, which is a neighbour by right. On a board 5 wide, the
    // path 0, 1, 6, 5 fails: 5 lies beside 0, so a player could go there at once.
    for (std::size_t j = i + 2; j < path.size(); ++j) {
      if (grid.AreNeighbours(path[i], path[j])) return true;
    }
  }
  return false;
}

void ProveAnswer(const FlowLevelData& level) {
  FlowLinks links(level);
  for (const auto& [path] : level.lstAnswer) {
    // Asked before each path, so that no path of the answer is needless for the win.
    Require(!links.IsSolved(), "it is won before its last path");
    Require(path.size() >= 3 && !RunsAlongsideItself(links.Grid(), path),
            "the path from {} is too short or runs alongside itself", path.front());
    Require(links.StartLink(path.front()), "no path starts at {}", path.front());
    for (int cell : path) {
      links.OnLink(cell);
      links.RefreshAllLine();
    }
    links.EndLink();
    links.RefreshAllLine();
  }
  Require(links.IsSolved(), "its answer does not win");
}

/// The level as a grid of holes (0), cells (1), bridges (2) and dots (3 and up). Hexagonal cells
/// are spread over half lines, where mirroring the grid mirrors the board.
std::string CanonicalForm(const FlowLevelData& level) {
  const FlowGrid grid(level);
  const IVec2 size{level.width,
                   grid.IsHexes() ? 2 * level.height - level.height % 2 : level.height};
  std::vector<int> cells(size.x * size.y);
  const auto at = [&](int cell) -> int& {
    const auto [column, line] = grid.GetColumnAndLine(cell);
    // Odd columns take the even rows, and even columns the odd ones. Height 7 gives 13 rows, 0 to
    // 12; the last cell of an even column would land on row 13 and is held to 12.
    const int row = grid.IsHexes() ? 2 * line + 1 - column % 2 : line;
    return cells[std::min(row, size.y - 1) * size.x + column];
  };
  for (int cell = 0; cell < grid.CellCount(); ++cell) {
    if (grid.IsOpen(cell)) at(cell) = grid.Capacity(cell);
  }
  int label = 3;
  for (const FlowAnswerData& answer : level.lstAnswer) {
    // Both dots share a label, and the path between them is left out, so levels that differ only
    // in the course of their answers come out alike.
    at(answer.FirstDot()) = at(answer.LastDot()) = label++;
  }
  return levels::CanonicalGrid(cells, size, 3);
}

class FlowKit : public levels::Kit {
 public:
  void Generate(levels::Campaign& campaign) const override { MakeFlowCampaign(campaign); }

  void Prove(const Level& shipped) const override {
    const FlowLevelData level = Read(shipped);
    ProveAnswer(level);
    Require(RateLevel(level).linkages.IsUnique(), "its dots can be joined in another way");

    // A new set of links, so that the hints start from an empty board and not from the answer just
    // proved.
    FlowLinks links(level);
    while (links.TipHandle()) continue;
    Require(links.IsSolved(), "hints alone do not win");
  }

  std::string Canonical(const Level& level) const override { return CanonicalForm(Read(level)); }

  Json Rate(const Level& text) const override {
    const FlowLevelData level = Read(text);
    const FlowRating rating = RateLevel(level);
    return Json::Object({{"colors", level.lstAnswer.size()},
                         {"unique", rating.linkages.IsUnique()},
                         {"guesses", rating.linkages.guesses},
                         {"detour", rating.detour},
                         {"difficulty", rating.difficulty}});
  }

  void Play(const Level& level, Driver& driver) const override {
    const FlowWindow* window = driver.FindOfType<FlowWindow>();
    Require(window != nullptr, "the play window is not open");
    // The drags below need cells that are in place and take touches.
    driver.WaitUntil([&] { return window->ContentPane()->IsTouchable(); }, "the board to be built");
    for (const auto& [path] : Read(level).lstAnswer) {
      std::vector<Vec2> points;
      for (int cell : path) points.push_back(window->CellOnStage(cell));
      driver.Drag(points);
    }
  }
};

const levels::Registration<FlowKit> REGISTRATION{GameName::FLOW, GameName::FLOW_EXTEND};

}  // namespace
}  // namespace cabinet::flow
