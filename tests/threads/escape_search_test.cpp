#include "games/shapes/escape/rules/escape_search.h"

#include <gtest/gtest.h>

#include <set>

#include "games/escape/maker.h"
#include "games/shapes/escape/rules/escape_model.h"

namespace cabinet::escape {
namespace {

using enum EscapeDirection;
using Steps = std::vector<SolveStep>;

/// Empty when there is no solution. Polled as the game does, or run to its end at once.
Steps Search(const EscapeMap& map, bool isPolled = true) {
  EscapeSearch search(EscapeTool::GetStartMapInfo(map), map);
  if (!isPolled) search.Finish();
  while (isPolled && !search.Poll()) {
  }
  EXPECT_EQ(search.canEscape(), !search.GetSolveStep().empty());
  return search.GetSolveStep();
}

Steps Extended(Steps steps, SolveStep slide) {
  if (!steps.empty() && steps.back().escaperIndex == slide.escaperIndex &&
      steps.back().direction == slide.direction) {
    ++steps.back().moveStepCnt;
  } else {
    steps.push_back(slide);
  }
  return steps;
}

/// The same search written plainly: one thread, whole models, and the drag's own rule.
Steps PlainSearch(const EscapeMap& map) {
  std::vector<std::pair<EscapeModel, Steps>> generation(1), next;
  generation[0].first.InitEscapeData(map, 1, 1);
  std::set seen{generation[0].first.GetMapInfo()};
  Steps best;
  for (; best.empty() && !generation.empty(); generation = std::exchange(next, {})) {
    for (const auto& [model, steps] : generation) {
      for (const Escaper& block : model.GetEscapers()) {
        const std::vector<int> run = model.GetRectIndxs(block.index);
        const bool isRow = block.direction == MoveDirection::Horizontal;
        for (EscapeDirection direction : {isRow ? Left : Up, isRow ? Right : Down}) {
          const SolveStep slide{block.index, 1, direction};
          const int shift = EscapeTool::GetShift(slide, map.width);
          const auto& cells = block.curBlockIdxs;
          if (cells.front() + shift < run.front() || cells.back() + shift > run.back()) continue;
          EscapeModel moved = model;
          moved.MoveTo(block.index, cells.front() + shift);
          const Steps path = Extended(steps, slide);
          if (moved.CanEscape() && (best.empty() || path.size() < best.size())) best = path;
          if (seen.insert(moved.GetMapInfo()).second) next.emplace_back(moved, path);
        }
      }
    }
  }
  return best;
}

/// A column of blocks that must all slide down by the length of the first.
EscapeMap Queue(int blocks, int length) {
  std::vector<std::string> rows(length, "..B");
  rows.back() = "AAB";
  for (int i = 1; i < blocks; ++i)
    rows.insert(rows.end(), 2, {'.', '.', static_cast<char>('B' + i)});
  rows.insert(rows.end(), length, "...");
  return FromPicture({rows.begin(), rows.end()});
}

TEST(EscapeSearch, GivesTheHintOfAPlainSearchWhateverTheWorkersPace) {
  Random random(7);
  for (int moves : {2, 4, 5, 7, 9, 12}) {
    std::optional<EscapeMap> map;
    while (!map) map = MakeLevel({{5, 5 + moves % 2}, moves}, random);
    // Neither a block's number nor the marked one's place is tied to the level's order.
    random.Shuffle(map->cellData);
    const Steps expected = PlainSearch(*map);
    ASSERT_FALSE(expected.empty());
    for (int run = 0; run < 6; ++run) EXPECT_EQ(Search(*map, run % 2), expected) << map->ToJson();
  }
}

TEST(EscapeSearch, GivesTheSameHintWhenAllFourWorkersShareAGeneration) {
  // The loose blocks below make the last generations over a thousand positions wide.
  const EscapeMap map =
      FromPicture({"..B...", "..B...", "AAB...", "..C...", "..C...", "......", "......", "......",
                   "..DD..", "..EE..", "..FF..", "..GG..", "..HH.."});
  const Steps expected = PlainSearch(map);
  ASSERT_FALSE(expected.empty());
  for (int run = 0; run < 6; ++run) EXPECT_EQ(Search(map, run % 2), expected);
}

TEST(EscapeSearch, PrefersFewSlidesToFewDrags) {
  // "B" could also go down by three, in one drag.
  const EscapeMap map =
      FromPicture({".CC.", "..B.", "..B.", "..B.", "AAB.", "....", "....", "....", "...."});
  EXPECT_EQ(Search(map), (Steps{{2, 1, Left}, {1, 1, Up}}));
}

TEST(EscapeSearch, EndsWithoutAHintBeyond49SlidesOrTheLastPosition) {
  int slides = 0;
  for (const SolveStep& step : Search(Queue(7, 7))) slides += step.moveStepCnt;
  EXPECT_EQ(slides, 49);
  EXPECT_EQ(Search(Queue(5, 10)), Steps());
  EXPECT_EQ(Search(FromPicture({"CC.B", "AA.B", "...B"})), Steps());
}

TEST(EscapeSearch, MayBeDroppedInAnyGenerationAndOutliveItsBoard) {
  for (int polls = 0; polls < 40; polls += 3) {
    auto map = std::make_unique<EscapeMap>(Queue(7, 7));
    EscapeSearch search(EscapeTool::GetStartMapInfo(*map), *map);
    map.reset();
    for (int i = 0; i < polls; ++i) EXPECT_FALSE(search.Poll());
  }
}

}  // namespace
}  // namespace cabinet::escape
