/*
 * Makes folding levels at random, and reads them from pictures made of letters. One call draws a
 * symmetrical outline, cuts it into a piece for each colour and picks a start copy in each; the
 * other copies become that colour's tip cells. It then redraws single starts and keeps a change
 * that scores no worse by the difficulty that Reach works out. A call gives nothing when the
 * outline is refused, the cut gives up or no choice of starts scores, so callers have to expect
 * empty results.
 */
#include "games/folding/maker.h"

#include <cctype>

namespace cabinet::folding {
namespace {

// Lies below every real score: when order matters, some colour has several shapes, so reasoning
// takes at least one round, and its two or more folds add at least 0.5.
constexpr double UNFIT = -1;

/// Whether the board is in one piece, fills its rectangle's extent, and has no sliver: every cell
/// is part of a square of four.
bool IsShapely(const Cells& cells, IVec2 size) {
  const auto has = [&](IVec2 cell) { return std::ranges::count(cells, cell) > 0; };
  const auto isStout = [&](IVec2 cell) {
    return std::ranges::any_of(Cells{{1, 1}, {1, -1}, {-1, 1}, {-1, -1}}, [&](IVec2 way) {
      return has(cell + way) && has(cell + IVec2(way.x, 0)) && has(cell + IVec2(0, way.y));
    });
  };
  // The share is tested first so that an empty set stops here, as IsConnected reads the first
  // cell. A board of 6 by 6 needs 26 cells, since 25 * 10 is less than 36 * 7.
  return std::ssize(cells) * 10 >= size.x * size.y * 7 &&
         BlocksRange::Around(cells).Size() == size && std::ranges::all_of(cells, isStout) &&
         IsConnected(cells);
}

double Score(const FoldingBlocksLevelData& level) {
  const Reach reach(level);
  return reach.DoesOrderMatter() ? reach.Difficulty().value_or(UNFIT) : UNFIT;
}

/// The best levels have varied, interlocking pieces, and few that are done in one fold.
double Merit(const std::vector<Piece>& pieces) {
  // Two copies of a diagonal pair, for example, score 1.5 - 0.75 - 0.25 - 1 = -0.5.
  double merit = 0;
  for (const Piece& piece : pieces) {
    merit += piece.isJagged ? 1.5 : 0;
    merit -= piece.copies.size() == 2 ? 0.75 : 0;
    merit -= piece.cells.count() == 4 ? 0.25 : 0;
    merit -= IsConnected(piece.copies.front()) ? 0 : 1;
  }
  return merit;
}

}  // namespace

FoldingBlocksLevelData FromPicture(const std::vector<std::string_view>& rows) {
  FoldingBlocksLevelData level{static_cast<int>(rows[0].size()), static_cast<int>(rows.size())};
  for (int y = 0; y < level.height; ++y) {
    for (int x = 0; x < level.width; ++x) {
      // The picture's top row gets the highest y: with three rows, y 0 reads rows[2].
      const char letter = rows[level.height - 1 - y][x];
      if (letter == '.') continue;
      const int color = std::tolower(letter) - 'a';
      level.lstStartGrids.resize(std::max(color + 1, level.ColorCount()));
      level.lstTipGrids.resize(level.ColorCount());
      (std::isupper(letter) ? level.lstStartGrids : level.lstTipGrids)[color].emplace_back(x, y);
    }
  }
  return level;
}

std::optional<Mask> Maker::Outline(Random& random) const {
  const IVec2 size = _recipe.size;
  Cells cells;
  for (int i = 0; i < size.x * size.y; ++i) cells.emplace_back(i % size.x, i / size.x);

  // Mirrored left to right, mirrored both ways, or the same when turned over.
  const int symmetry = random.Range(0, 3);
  // At least half of the allowed bites are made: 2 or 3 when 3 are allowed, none when 0 are.
  for (int bite = random.Range((_recipe.bites + 1) / 2, _recipe.bites + 1); bite > 0; --bite) {
    BlocksRange hole;
    const bool isCorner = random.Chance(0.4);
    for (int axis : {0, 1}) {
      const int length = random.Range(1, 3), last = size[axis] - length;
      // A corner bite lies at an end of both axes: with size 6 and length 2, last is 4, so it
      // covers 0 to 1 or 4 to 5.
      hole.min[axis] = isCorner ? last * random.Range(0, 2) : random.Range(0, last + 1);
      hole.max[axis] = hole.min[axis] + length - 1;
    }
    std::erase_if(cells, [&](IVec2 cell) {
      const IVec2 far = size - 1 - cell;
      return hole.Contains(cell) || (symmetry <= 1 && hole.Contains({far.x, cell.y})) ||
             (symmetry == 1 && hole.Contains({cell.x, far.y})) ||
             (symmetry >= 1 && hole.Contains(far));
    });
  }
  // A fold covers as many dark cells of a chessboard as light ones.
  const auto dark = std::ranges::count_if(cells, [](IVec2 cell) { return (cell.x + cell.y) % 2; });
  if (2 * dark != std::ssize(cells) || !IsShapely(cells, size)) return std::nullopt;
  return MaskOf(cells, size.x);
}

FoldingBlocksLevelData Maker::LevelOf(const std::vector<Piece>& pieces,
                                      const std::vector<int>& starts) const {
  FoldingBlocksLevelData level{_recipe.size.x, _recipe.size.y};
  for (std::size_t color = 0; color < pieces.size(); ++color) {
    const std::vector<Cells>& copies = pieces[color].copies;
    level.lstStartGrids.push_back(copies[starts[color]]);
    Cells& rest = level.lstTipGrids.emplace_back();
    for (const Cells& copy : copies) {
      if (&copy != &copies[starts[color]]) rest.insert(rest.end(), copy.begin(), copy.end());
    }
  }
  return level;
}

std::optional<levels::Candidate> Maker::operator()(Random& random) const {
  const auto board = Outline(random);
  auto pieces = board ? _tiler.Cut(*board, _recipe.colors, random) : std::nullopt;
  if (!pieces) return std::nullopt;
  // Colours and hints go by this order.
  random.Shuffle(*pieces);

  const auto anyStart = [&](const Piece& piece) {
    return random.Range(0, std::ssize(piece.copies));
  };
  std::vector<int> starts;
  for (const Piece& piece : *pieces) starts.push_back(anyStart(piece));
  double best = Score(LevelOf(*pieces, starts));
  for (int i = 0; i < _recipe.polish; ++i) {
    std::vector<int> other = starts;
    const int color = random.Range(0, _recipe.colors);
    other[color] = anyStart((*pieces)[color]);
    if (other == starts) continue;
    // An equal score is taken too, so the search can drift across starts that tie, unfit ones
    // included, until one does better.
    if (const double score = Score(LevelOf(*pieces, other)); score >= best) {
      best = score;
      starts = other;
    }
  }
  if (best == UNFIT) return std::nullopt;
  return levels::Candidate{LevelOf(*pieces, starts).ToJson(), best, Merit(*pieces)};
}

}  // namespace cabinet::folding
