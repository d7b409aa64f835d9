/*
 * Turns laid pipework into a finished level: strands with one open side become sources and ends,
 * the ordinary pipes are turned at random, and the result is flooded, proved and rated. Laying,
 * plumbing and recording may each give up and return nothing, and then there is no candidate.
 * Floods run on the game's one shared model, so each replaces the board before it.
 */
#include "games/plumber/plumber_maker.h"

#include <algorithm>
#include <bit>
#include <map>

#include "games/pipes/plumber/rules/plumber_tool.h"
#include "games/plumber/plumber_rating.h"
#include "games/plumber/plumber_trial.h"

namespace cabinet::plumber {
namespace {

using enum PipeColor;

/// A network's sources, and what they make together.
struct Water {
  std::vector<PipeColor> sources;
  PipeColor end;
};

/// Waters for the networks, the blends first. No colour comes twice while another is unused.
std::vector<Water> DrawWaters(int networks, int blends, Random& random) {
  std::vector<Water> mixed{{{RED, BLUE}, PURPLE}, {{RED, GREEN}, YELLOW}, {{BLUE, GREEN}, CYAN}};
  std::vector<Water> plain{{{RED}, RED}, {{BLUE}, BLUE}, {{GREEN}, GREEN}};
  random.Shuffle(mixed);
  random.Shuffle(plain);
  std::vector<Water> waters;
  for (int i = 0; i < networks; ++i) {
    // Four networks with one blend get mixed[0], plain[0], plain[1] and plain[2]; a colour repeats
    // only from the fourth of its kind on.
    waters.push_back(i < blends ? mixed[i % 3] : plain[(i - blends) % 3]);
  }
  return waters;
}

PipeData Fitting(const Strand& strand, PipeType type, PipeColor color) {
  // The search ends only if some quarter turn of this type opens exactly the strand's sides, so
  // the caller must pick a type that fits.
  int rotation = 0;
  while (SidesOf(type, rotation) != strand.sides) rotation += 90;
  return {strand.cell, type, color, rotation};
}

PipeType OrdinaryType(Sides sides) {
  if (std::popcount(sides) == 3) return PipeType::TMODE;
  return sides == 0b0101 || sides == 0b1010 ? PipeType::STRAIGHT : PipeType::KNEED;
}

/// The solved board, or nothing when too few networks fork to take the blends.
std::optional<PlumberLevelData> Plumb(const std::vector<Strand>& strands, const PipeworkPlan& plan,
                                      int blends, Random& random) {
  std::vector<std::vector<int>> outlets(plan.networks);
  for (const Strand& strand : strands) {
    if (std::has_single_bit(strand.sides)) outlets[strand.network].push_back(strand.cell);
  }
  random.Shuffle(outlets);
  // The blends are the first waters, so networks with three or more outlets have to come first.
  // The shuffle above decides which of those are blended.
  std::ranges::stable_partition(outlets, [](const auto& cells) { return cells.size() > 2; });

  std::map<int, std::pair<PipeType, PipeColor>> roles;
  const std::vector<Water> waters = DrawWaters(plan.networks, blends, random);
  for (int network = 0; network < plan.networks; ++network) {
    std::vector<int>& cells = outlets[network];
    const auto& [sources, end] = waters[network];
    // Each network needs all its sources and at least one end: three outlets for a blend, two for
    // a plain colour. Spare outlets become further ends.
    if (cells.size() <= sources.size()) return std::nullopt;
    random.Shuffle(cells);
    for (std::size_t i = 0; i < cells.size(); ++i) {
      roles[cells[i]] = i < sources.size() ? std::pair{PipeType::START, sources[i]}
                                           : std::pair{PipeType::END, end};
    }
  }

  PlumberLevelData board{.mapLength = plan.side};
  for (const Strand& strand : strands) {
    const auto [type, color] = roles.contains(strand.cell)
                                   ? roles[strand.cell]
                                   : std::pair{OrdinaryType(strand.sides), WHITE};
    board.pipeList.push_back(Fitting(strand, type, color));
  }
  return board;
}

/// Most cells start wrong, but not so many that a player could count on it.
PlumberLevelData Scramble(PlumberLevelData board, Random& random) {
  int cell = -1, angle = 0;
  for (PipeData& pipe : board.pipeList) {
    // Two pipes in one cell are neighbours in the list and share one angle, because a tap turns
    // the whole cell.
    if (std::exchange(cell, pipe.index) != pipe.index) {
      angle = 90 * random.Range(0, 4);
      // An angle that leaves the pipe looking unturned is drawn again, but only once. With a
      // period of 180, half the first draws and half the second do so, which leaves a quarter of
      // such cells right.
      if (angle % GetCoincideRotation(pipe.pipetype, 1) == 0) angle = 90 * random.Range(0, 4);
    }
    if (IsOrdinary(pipe.pipetype)) pipe.defaultRotation = (pipe.defaultRotation + angle) % 360;
  }
  return board;
}

/// Networks that run side by side and through one another make a better level than networks that
/// each keep to a corner, and gaps look best when they mirror one another.
double Merit(const std::vector<Strand>& strands, int side) {
  std::map<int, int> networkAt;
  double merit = 0;
  for (const Strand& strand : strands) {
    const auto [other, isFirst] = networkAt.try_emplace(strand.cell, strand.network);
    if (!isFirst && other->second != strand.network) merit += 3;
  }
  for (const auto& [cell, network] : networkAt) {
    // Looking only right and down counts each pair of neighbours once.
    for (int next : {CellBeyond(cell, 1, side), CellBeyond(cell, 2, side)}) {
      if (networkAt.contains(next) && networkAt[next] != network) merit += 0.5;
    }
    // The mirror cell lies half a turn around the centre: with side 5, cell 3 pairs with 21. Two
    // facing gaps cost nothing.
    if (!networkAt.contains(side * side - 1 - cell)) merit -= 1;
  }
  return merit;
}

}  // namespace

std::optional<levels::Candidate> RecordLevel(const PlumberLevelData& solved,
                                             PlumberLevelData scrambled) {
  const auto flood = [](const PlumberLevelData& board) {
    PlumberTrial trial(board);
    trial.Flood();
    return trial.Routes();
  };
  const PlumberAnswerData answer{.pathList = flood(solved)};
  flood(scrambled);
  // This reads the shared model, so it must come after the scrambled flood and before another
  // board is loaded. ProveLevel demands a board stored in this flooded state.
  scrambled.pipeList = PlumberModel::inst().Describe();
  try {
    ProveLevel(scrambled, answer);
  } catch (const DataError&) {
    return std::nullopt;
  }
  return levels::Candidate{ToText(PlumberData{ToText(scrambled), ToText(answer)}),
                           RateLevel(scrambled, answer).difficulty};
}

std::optional<levels::Candidate> MakePlumberLevel(const PipeworkPlan& plan, int blends,
                                                  Random& random) {
  const auto strands = LayPipework(plan, random);
  const auto solved = strands ? Plumb(*strands, plan, blends, random) : std::nullopt;
  if (!solved) return std::nullopt;
  auto level = RecordLevel(*solved, Scramble(*solved, random));
  if (level) level->merit = Merit(*strands, plan.side);
  return level;
}

}  // namespace cabinet::plumber
