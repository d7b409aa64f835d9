/*
 * Makes escape levels, either from pictures in letters or by a random climb towards a wanted
 * number of moves. Climb asks Seed for boards until one is usable, then lets Changed alter a board
 * again and again while Cluster measures each try. The marked block stays first in `cellData`, and
 * each block's `idx` stays equal to its place there. The climb knows only an exit on the right;
 * MakeLevel turns the finished board to bring it to other sides.
 */
#include "games/escape/maker.h"

#include <map>

#include "games/escape/cluster.h"
#include "games/shapes/escape/rules/escape_search.h"

namespace cabinet::escape {
namespace {

using enum MoveDirection;

/// Boards with more positions are loose rather than hard, and slow to measure.
constexpr int MOST_POSITIONS = 1600;
/// Changes in a row that may fail to make a board harder.
constexpr int PATIENCE = 400;

EscapeCell Block(const EscapeMap& map, MoveDirection axis, int first, int length) {
  // The number is the count of blocks so far, so the block must be appended before the next one is
  // built.
  EscapeCell block{.idx = static_cast<int>(map.cellData.size()), .direction = axis};
  for (int i = 0; i < length; ++i) block.data.push_back(first + i * map.Stride(axis));
  return block;
}

// Adds nothing when 40 attempts find no free place, so a crowded board may end up with fewer
// blocks than asked for.
void AddBlock(EscapeMap& map, Random& random) {
  const MapInfo mapInfo = EscapeTool::GetStartMapInfo(map);
  for (int attempt = 0; attempt < 40; ++attempt) {
    const bool isRow = random.Chance(0.5);
    const int length = random.Chance(0.27) && (isRow ? map.width : map.height) > 4 ? 3 : 2;
    // Range leaves out its upper bound: a lying block of 2 on a width of 6 gets x from 0 to 4, and
    // so ends at column 5 at the latest.
    const int x = random.Range(0, map.width - (isRow ? length - 1 : 0));
    const int y = random.Range(0, map.height - (isRow ? 0 : length - 1));
    // It could only stand behind the marked block, or in its way for good.
    if (isRow && y == map.mapOut / map.width) continue;
    EscapeCell block = Block(map, isRow ? Horizontal : Vertical, y * map.width + x, length);
    if (std::ranges::all_of(block.data, [&](int cell) { return mapInfo[cell] == EMPTY; })) {
      return map.cellData.push_back(std::move(block));
    }
  }
}

void RemoveBlock(EscapeMap& map, Random& random) {
  if (map.cellData.size() < 2) return;
  // Starts at 1 to spare the marked block. The rest are then renumbered to close the gap.
  map.cellData.erase(map.cellData.begin() + random.Range(1, std::ssize(map.cellData)));
  for (int number = 0; EscapeCell & block : map.cellData) block.idx = number++;
}

EscapeMap Changed(EscapeMap map, Random& random) {
  struct Change {
    int removed, added;
  };
  // Entries that appear twice are twice as likely: replacing one block has 2 chances in 7.
  static constexpr Change CHANGES[] = {{0, 1}, {1, 0}, {1, 1}, {1, 1}, {2, 2}, {2, 2}, {1, 2}};
  const Change change = random.Pick(CHANGES);
  // Removing comes first, so that the added blocks can use the freed cells.
  for (int i = 0; i < change.removed; ++i) RemoveBlock(map, random);
  for (int i = 0; i < change.added; ++i) AddBlock(map, random);
  return map;
}

/// The marked block at its exit, on the right of a row that is not on the rim, among a few others.
EscapeMap Seed(IVec2 size, int blocks, Random& random) {
  const int row = random.Range(1, size.y - 1);
  // Row 2 on a width of 6 has its exit at 3 * 6 - 1 = 17, and the marked block stands on 16 and
  // 17.
  EscapeMap map{.width = size.x, .height = size.y, .mapOut = (row + 1) * size.x - 1};
  map.cellData.push_back(Block(map, Horizontal, map.mapOut - 1, 2));
  map.cellData.front().escape = true;
  for (int i = 0; i < blocks; ++i) AddBlock(map, random);
  return map;
}

std::optional<EscapeMap> Climb(IVec2 size, int moves, Random& random) {
  EscapeMap best, base;
  // For 20 moves on 6 by 6 this is min(22, 12) = 12 blocks, for 5 moves it is 7.
  const int blocks = std::min(moves + 2, size.x * size.y / 3);
  for (int misses = 0; misses < PATIENCE && best.minMove < moves; ++misses) {
    const EscapeMap board = best.minMove > 0 ? Changed(base, random) : Seed(size, blocks, random);
    const auto cluster = Cluster::Explore(board, MOST_POSITIONS);
    if (!cluster) continue;
    const int hardest = cluster->Hardest(), reached = cluster->Moves(hardest);
    // A board as hard as the best is accepted, which lets the climb drift sideways, but only a
    // harder one resets the misses. One that overshoots the wanted moves is dropped.
    if (reached < best.minMove || reached > moves || !cluster->IsLively()) continue;
    // Prove demands the same limit, so a board beyond it would be refused later.
    if (cluster->MostSlides() >= EscapeSearch::MAX_TRY_CNT) continue;
    if (reached > best.minMove) misses = 0;
    best = cluster->LevelAt(hardest);
    // From anywhere in the cluster, where other cells are free than at its far end.
    base = cluster->LevelAt(random.Range(0, cluster->Size()));
  }
  return best.minMove == moves ? std::optional(best) : std::nullopt;
}

}  // namespace

// Rows must be equally long and each letter must cover at least two cells. The map sorts by
// letter, which puts "A" first; letters must follow on without gaps for numbers to match places.
EscapeMap FromPicture(const std::vector<std::string_view>& rows) {
  EscapeMap map{static_cast<int>(rows.front().size()), static_cast<int>(rows.size())};
  std::map<char, std::vector<int>> blocks;
  for (int cell = 0; cell < map.width * map.height; ++cell) {
    const char letter = rows[cell / map.width][cell % map.width];
    if (letter != '.') blocks[letter].push_back(cell);
  }
  for (const auto& [letter, cells] : blocks) {
    const MoveDirection axis = cells[1] == cells[0] + 1 ? Horizontal : Vertical;
    map.cellData.push_back({letter - 'A', axis, cells, letter == 'A'});
  }
  // The exit is the last cell of the marked block's line: "AA.B." as the third row of five columns
  // gives cells 10 and 11 and the exit 14.
  map.mapOut = map.Line(map.Marked().data.front(), map.Marked().direction).back();
  return map;
}

EscapeMap Turned(const EscapeMap& map, levels::Symmetry symmetry) {
  const IVec2 size{map.width, map.height};
  EscapeMap turned = map;
  turned.width = symmetry.Size(size).x;
  turned.height = symmetry.Size(size).y;
  turned.mapOut = symmetry.Index(map.mapOut, size);
  for (EscapeCell& block : turned.cellData) {
    if (symmetry.swapAxes) block.direction = block.direction == Vertical ? Horizontal : Vertical;
    for (int& cell : block.data) cell = symmetry.Index(cell, size);
    // Mirroring can reverse the cells, while other code takes the front as the block's first cell.
    std::ranges::sort(block.data);
  }
  return turned;
}

std::optional<EscapeMap> MakeLevel(const Recipe& recipe, Random& random) {
  const levels::Symmetry symmetry = random.Pick(levels::SYMMETRIES);
  // The climb uses the size that the turn will undo: a recipe of 6 by 7 with swapped axes is
  // climbed on 7 by 6.
  const auto level = Climb(symmetry.Size(recipe.size), recipe.moves, random);
  return level ? std::optional(Turned(*level, symmetry)) : std::nullopt;
}

}  // namespace cabinet::escape
