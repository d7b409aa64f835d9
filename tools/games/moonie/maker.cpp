/*
 * Grows mazes by trial: each try digs into a copy of the board, and the copy replaces the board
 * only if it is neat and the ball can still finish from anywhere. New digs start from cells where
 * the ball can rest, so the maze grows along real slides. The same file turns pictures into levels
 * and swipes into paths.
 */
#include "games/moonie/maker.h"

#include "games/moonie/slide_graph.h"

namespace cabinet::moonie {
namespace {

constexpr double FLOOR_SHARE = 0.62;
constexpr int TRIES_PER_CELL = 6;

// Opens a cell and its image. FREE gives the cell itself, MIRRORED flips it left to right, and
// TURNED flips both ways, a half turn. Widths include the ring, so with width 7 column 1 maps to
// column 5. Cells that are floor already are left alone, which keeps the ball's mark on the start.
void Carve(MoonieLevelData& level, Cell cell, Balance balance) {
  const int x = balance == Balance::FREE ? cell.X : level.width - 1 - cell.X;
  const int y = balance == Balance::TURNED ? level.Height() - 1 - cell.Y : cell.Y;
  for (Cell each : {cell, Cell{x, y}}) {
    if (!level.IsFloor(each)) level.At(each) = LatticeType::CAN_WALK;
  }
}

/// Digs a few slides, each at a right angle to the last. Tells whether any wall went.
bool Dig(MoonieLevelData& level, Cell ball, Balance balance, Random& random) {
  bool dug = false;
  int way = random.Range(0, 4);
  // The upper end of Range is left out, so this digs 1 to 5 slides.
  for (int slides = random.Range(1, 6); slides > 0; --slides) {
    const MoveDirection direction = SLIDE_DIRECTIONS[way];
    const int longest = random.Chance(0.3) ? level.width - 2 : 4;
    for (int cells = random.Range(2, longest + 1); cells > 0; --cells) {
      if (!level.IsInner(Step(ball, direction))) break;
      ball = Step(ball, direction);
      dug |= !level.IsFloor(ball);
      Carve(level, ball, balance);
    }
    // Floor that was there before may carry the ball further than the digging went, so the next
    // slide must start where the ball really stops.
    ball = SlideEnd(level, ball, direction);
    // Ways 0 and 1 share one axis, 2 and 3 the other: after way 1 comes 2 or 3.
    way = (way < 2 ? 2 : 0) + random.Range(0, 2);
  }
  return dug;
}

/// No corridors that touch only at a corner, and no more open squares than allowed.
bool IsNeat(const MoonieLevelData& level, int halls) {
  for (int y = 1, height = level.Height(); y < height - 2; ++y) {
    for (int x = 1; x < level.width - 2; ++x) {
      const bool a = level.IsFloor({x, y}), b = level.IsFloor({x + 1, y});
      const bool c = level.IsFloor({x, y + 1}), d = level.IsFloor({x + 1, y + 1});
      if (a == d && b == c && a != b) return false;
      // Squares overlap, so a floor of 3 by 2 cells uses up two of the allowance. With halls at 0
      // the first open square fails.
      if (a && b && c && d && --halls < 0) return false;
    }
  }
  return true;
}

int CountFloor(const MoonieLevelData& level, Cell first, Cell last) {
  int floor = 0;
  for (int y = first.Y; y <= last.Y; ++y) {
    for (int x = first.X; x <= last.X; ++x) floor += level.IsFloor({x, y});
  }
  return floor;
}

/// The floor runs along all four sides, and leaves no large block of wall.
bool IsEven(const MoonieLevelData& level) {
  const int right = level.width - 2, bottom = level.Height() - 2;
  for (int y = 1; y <= bottom - 2; ++y) {
    for (int x = 1; x <= right - 2; ++x) {
      if (CountFloor(level, {x, y}, {x + 2, y + 2}) == 0) return false;
    }
  }
  // At least half of each side must be floor, and the barer of two opposite sides decides: of 7
  // cells, 3 are too few and 4 are enough.
  return std::min(CountFloor(level, {1, 1}, {right, 1}),
                  CountFloor(level, {1, bottom}, {right, bottom})) *
                 2 >=
             right &&
         std::min(CountFloor(level, {1, 1}, {1, bottom}),
                  CountFloor(level, {right, 1}, {right, bottom})) *
                 2 >=
             bottom;
}

}  // namespace

std::optional<MoonieLevelData> MakeLevel(const Recipe& recipe, Random& random) {
  auto level = MoonieLevelData::Solid(recipe.columns + 2, recipe.rows + 2);
  // The ball starts in the bottom row, half the time in the left column outright and otherwise in
  // any column.
  const Cell start{random.Chance(0.5) ? 1 : random.Range(1, recipe.columns + 1), recipe.rows};
  level.At(start) = LatticeType::PLAYER_POS;
  const int area = recipe.columns * recipe.rows;
  const auto floor = [&] { return CountFloor(level, {1, 1}, {recipe.columns, recipe.rows}); };

  std::vector<Cell> stops{start};
  for (int tries = area * TRIES_PER_CELL; tries > 0; --tries) {
    MoonieLevelData dug = level;
    if (!Dig(dug, random.Pick(stops), recipe.balance, random) || !IsNeat(dug, recipe.halls))
      continue;
    const SlideGraph graph(dug);
    // The board is safe after every kept dig, so the loop may stop at any point without leaving
    // the ball a trap.
    if (!graph.IsSafe()) continue;
    level = dug;
    stops = graph.Stops();
    // Digging stops above a share of 0.70, and a board below 0.56 is refused: on 6 by 6 cells that
    // means stopping at 26 and needing 21.
    if (floor() > area * (FLOOR_SHARE + 0.08)) break;
  }
  if (floor() < area * (FLOOR_SHARE - 0.06) || !IsEven(level)) return std::nullopt;
  return level;
}

MoonieLevelData FromPicture(const std::vector<std::string_view>& rows) {
  auto level = MoonieLevelData::Solid(std::ssize(rows.front()) + 2, std::ssize(rows) + 2);
  for (Cell cell : level.Cells()) {
    // The ring has no letters in the picture, and skipping it also keeps the row and column below
    // from becoming -1.
    if (!level.IsInner(cell)) continue;
    const char letter = rows[cell.Y - 1][cell.X - 1];
    if (letter == '.') level.At(cell) = LatticeType::CAN_WALK;
    if (letter == 'o') level.At(cell) = LatticeType::PLAYER_POS;
  }
  return level;
}

Path Rolled(const MoonieLevelData& level, std::span<const MoveDirection> swipes) {
  Path path{*level.Start()};
  for (MoveDirection direction : swipes) {
    const Path slide = FindPath(level, path.back(), direction);
    // The slide begins with the cell that already ends the path, so that cell is skipped.
    path.insert(path.end(), slide.begin() + 1, slide.end());
  }
  return path;
}

}  // namespace cabinet::moonie
