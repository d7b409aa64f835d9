/*
 * Turns puzzles made of regions into tangram levels and back. MakeTangramCampaign picks the
 * generator for the game, and the generators hand their puzzles to Offer, which deals the pieces
 * into the tray, rates the puzzle and writes it out through LevelFrom. The guide level takes a
 * shorter way, from fixed pictures straight to LevelFrom. Puzzle::Of goes the other way, so that a
 * finished level can be rated and compared by the same code.
 */
#include "games/tangram/tangram_maker.h"

#include "games/packing/boards.h"
#include "games/shapes/tangram/view/tangram_look.h"
#include "games/tangram/basic_outlines.h"
#include "games/tangram/classic_silhouettes.h"
#include "games/tangram/cutting.h"
#include "games/tangram/shapes_figures.h"

namespace cabinet::tangram {
namespace {

using levels::Campaign, levels::Candidate, packing::CellSet, packing::Spots;

/// The longer side of the board on the screen.
constexpr float BOARD_PIXELS = 544;
/// The play frame's transitions are drawn for exactly these levels.
struct Guide {
  // All pictures of one guide share the board's coordinates, so leading dots and rows of '.' put a
  // piece in its place.
  std::vector<std::string_view> pieces;
  std::vector<std::string> transitions;
};

Guide GuideOf(GameName game) {
  if (game == GameName::TANGRAM) {
    // Fills a board of four by four: three cells of the top row, the whole last column, and the
    // nine cells left, which makes 3 + 4 + 9 = 16.
    return {{"###", "...# ...# ...# ...#", ". ### ### ###"}, {"tGuide0", "tGuide1", "tGuide2"}};
  }
  if (game == GameName::TANGRAM_CLASSIC) {
    return {{"q##p .qp.", "b #b ##b ###b", "...d ..d# ..q# ...q"},
            {"tGuide3", "tGuide4", "tGuide5"}};
  }
  return {{"...d ..d# .d## d###", "....b ....#b ....##b ....###b", ". . . . .### .### .##. .##.",
           ". . . . ....### ....### .....## .....##"},
          {"tGuide6", "tGuide7", "tGuide8", "tGuide10"}};
}

// Throws when the board or a piece cannot be traced, so both must be in one piece with corners on
// whole units.
TangramLevelData LevelFrom(const Puzzle& puzzle, GameName game) {
  const IVec2 size = SizeInUnits(puzzle.board);
  const Outline outline = Trace(puzzle.board).value();
  TangramLevelData level{.lineCount = size.y,
                         .columnCount = size.x,
                         .canPlaceContainer = outline.outer,
                         .lstHollowedPolygon = outline.holes};
  for (const Region& region : puzzle.pieces) {
    const geo::Polygon piece = Trace(region).value().outer;
    // The place is the least corner of the piece's bounds, and the polygon is stored as if that
    // corner were the origin. The guide's column in "...# ...# ...# ...#" gets the place (3, 0)
    // and a polygon from (0, 0) to (1, 4).
    level.lstStandardPos.push_back(piece.Bounds().min);
    level.lstPolygon.push_back(piece.Translated(-piece.Bounds().min));
    // A figure's units are small, so its pieces are helped to their corners.
    if (game != GameName::TANGRAM_SHAPES) continue;
    for (const geo::Point& corner : piece.vertices) {
      // Neighbouring pieces share corners, and each is kept once. Exact comparison is enough
      // because traced corners lie on whole units. These are the corners on the board, from before
      // the piece was moved to the origin.
      if (std::ranges::count(level.basePoint, corner) == 0) level.basePoint.push_back(corner);
    }
  }
  return level;
}

}  // namespace

Candidate MakeGuide(GameName game) {
  const Guide guide = GuideOf(game);
  Puzzle puzzle;
  for (std::string_view picture : guide.pieces) {
    const Region& piece = puzzle.pieces.emplace_back(RegionOfPicture(picture));
    // The board is simply the sum of its pieces, so pictures that overlapped would put a spot in
    // it twice.
    puzzle.board.insert(puzzle.board.end(), piece.begin(), piece.end());
  }
  TangramLevelData level = LevelFrom(puzzle, game);
  level.lstGuideTransition = guide.transitions;
  // Skips Offer, so the guide is neither dealt at random nor rated.
  return {ToText(level)};
}

namespace {

/// Plain pieces are the handsomest, and none should be like another.
double Plainness(const TangramLevelData& level, const Puzzle& puzzle) {
  // The best score is 0, and flaws pull it below. A piece of six corners costs 2 * 2 / 4 = 1 and
  // one of eight costs 4, so one odd piece weighs more than several slightly bent ones. With five
  // pieces, one repeat and one piece of six corners give -(6 + 1) / 5 = -1.4.
  double flaws = 6.0 * packing::CountRepeats(puzzle.pieces);
  for (const geo::Polygon& piece : level.lstPolygon) {
    // Raising the count to 4 before subtracting keeps a triangle at 0; 3 - 4 would wrap round in
    // an unsigned type.
    const auto extra = static_cast<double>(std::max<std::size_t>(piece.vertices.size(), 4) - 4);
    flaws += extra * extra / 4;
  }
  return -flaws / level.PieceCount();
}

}  // namespace

std::optional<Candidate> Offer(Puzzle puzzle, GameName game, Random& random) {
  if (puzzle.pieces.empty()) return std::nullopt;
  const TangramLook look = TangramLook::Of(game);
  const IVec2 size = SizeInUnits(puzzle.board);
  // Pixels for one grid unit of a piece in the tray: a board of 8 by 6 gives 544 / 8 = 68, scaled
  // by notPlacedSize.
  const float unit = BOARD_PIXELS / std::max(size.x, size.y) * look.notPlacedSize;
  const auto sizeOf = [&](const Region& piece) { return Vec2(SizeInUnits(piece)) * unit; };
  // Dealing works on puzzle.pieces, so it has to come before LevelFrom, which writes polygons and
  // places in that order. A misfit also leaves here before the costlier search in Rate.
  if (!packing::DealIntoTray(puzzle.pieces, look.OneRowLimit(), sizeOf, random))
    return std::nullopt;

  const packing::Rating rating = puzzle.Rate();
  if (rating.ways == 0) return std::nullopt;
  const TangramLevelData level = LevelFrom(puzzle, game);
  return Candidate{ToText(level), rating.Difficulty(), Plainness(level, puzzle)};
}

// The generators' callbacks are not told the game, so each lambda names the one its case stands
// for. AddFigures adds its own guide, while the other two are handed theirs.
void MakeTangramCampaign(Campaign& campaign) {
  switch (campaign.Game()) {
    case GameName::TANGRAM_SHAPES: return AddFigures(campaign);
    case GameName::TANGRAM_CLASSIC:
      return AddClassicModes(campaign, MakeGuide(campaign.Game()),
                             [](Puzzle puzzle, Random& random) {
                               return Offer(std::move(puzzle), GameName::TANGRAM_CLASSIC, random);
                             });
    default:
      return AddBasicOutlines(campaign, MakeGuide(campaign.Game()),
                              [](Puzzle puzzle, Random& random) {
                                return Offer(std::move(puzzle), GameName::TANGRAM, random);
                              });
  }
}

Puzzle Puzzle::Of(const TangramLevelData& level) {
  Puzzle puzzle{RegionInside(level.canPlaceContainer)};
  for (const geo::Polygon& hole : level.lstHollowedPolygon) {
    for (IVec2 spot : RegionInside(hole)) std::erase(puzzle.board, spot);
  }
  for (int piece = 0; piece < level.PieceCount(); ++piece) {
    puzzle.pieces.push_back(RegionInside(level.StandardPolygon(piece)));
  }
  // A shape so thin that it holds none of the spots gives an empty region, which could not be
  // rated.
  Require(!puzzle.board.empty() && std::ranges::count(puzzle.pieces, Region()) == 0,
          "it is too fine for its grid");
  return puzzle;
}

packing::Rating Puzzle::Rate() const {
  // Where no cell is divided, its top triangle stands for it, and the search is four times faster.
  const auto cellsOf = [](Region region) {
    // Of a cell's four spots only the top one has y % 4 == 1. The cell in column 2, row 1 keeps
    // (10, 5), and dividing by 4 gives back (2, 1).
    std::erase_if(region, [](IVec2 spot) { return spot.y % SPOTS_PER_UNIT != 1; });
    return region;
  };
  const auto isOfWholeCells = [&](const Region& piece) {
    Spots cells = cellsOf(piece);
    for (IVec2& cell : cells) cell /= SPOTS_PER_UNIT;
    // Whole cells built from the kept spots must give the piece again. A 'q' half keeps its top
    // spot and grows from two spots to four, while a 'd' half has no top spot and comes back
    // empty, so both are told apart from a whole cell.
    return packing::Moved(RegionOfCells(cells), {}) == packing::Moved(piece, {});
  };
  if (!std::ranges::all_of(pieces, isOfWholeCells)) {
    return packing::Rate(board, pieces, SPOTS_PER_UNIT);
  }
  std::vector<Region> thinned;
  for (const Region& piece : pieces) thinned.push_back(cellsOf(piece));
  // Board and pieces are thinned alike. The spots left are still four apart, so the step stays
  // SPOTS_PER_UNIT.
  return packing::Rate(cellsOf(board), thinned, SPOTS_PER_UNIT);
}

}  // namespace cabinet::tangram
