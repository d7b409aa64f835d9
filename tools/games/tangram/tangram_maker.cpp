#include "games/tangram/tangram_maker.h"

#include "games/packing/boards.h"
#include "games/shapes/tangram/view/tangram_look.h"
#include "games/tangram/classic_silhouettes.h"
#include "games/tangram/cutting.h"
#include "games/tangram/figures.h"

namespace cabinet::tangram {
namespace {

using levels::Campaign, levels::Candidate, packing::CellSet, packing::Spots;

/// The longer side of the board on the screen.
constexpr float BOARD_PIXELS = 544;
constexpr int CUTS_PER_BOARD = 60, FIGURES_PER_MODE = 30;

struct Stage {
  int count;
  int fewestPieces, mostPieces;
  std::vector<IVec2> sizes;
  /// For rectangles, the most bites and holes in the container. For slanted pieces, the most pairs
  /// of corners that are cut off, and the most holes.
  int bites, holes;
  /// The stretch of difficulty that it climbs through.
  double min, max;
};
using Modes = std::vector<std::vector<Stage>>;

const Modes RECTANGLE_MODES{
    {{7, 4, 4, {{4, 4}, {5, 4}, {5, 5}}, 0, 0, 0, 2.6},
     {16, 5, 5, {{5, 5}, {6, 5}, {6, 6}}, 1, 0, 2.6, 3.4},
     {16, 6, 6, {{6, 6}, {7, 6}}, 1, 0, 3.4, 4.2}},
    {{20, 7, 7, {{6, 6}, {7, 6}, {7, 7}}, 1, 1, 4, 4.6},
     {20, 8, 8, {{7, 7}, {8, 7}}, 1, 1, 4.6, 5.3}},
    {{20, 9, 9, {{8, 7}, {8, 8}}, 2, 1, 5.2, 5.9}, {20, 10, 10, {{8, 8}, {9, 8}}, 2, 1, 5.9, 6.7}},
    {{20, 11, 12, {{9, 8}, {9, 9}}, 2, 1, 6.6, 7.3},
     {20, 12, 13, {{9, 9}, {10, 9}, {10, 10}}, 2, 2, 7.3, 8.1}},
    {{24, 14, 15, {{10, 10}, {11, 10}, {11, 11}}, 3, 2, 8, 9.4},
     {12, 16, 17, {{11, 11}, {12, 11}}, 3, 2, 9.4, 11},
     {4, 18, 18, {{12, 12}}, 3, 3, 11, 14}},
};

/// The play frame's transitions are drawn for exactly these levels.
struct Guide {
  std::vector<std::string_view> pieces;
  std::vector<std::string> transitions;
};

Guide GuideOf(GameName game) {
  if (game == GameName::TANGRAM) {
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

TangramLevelData LevelFrom(const Puzzle& puzzle, GameName game) {
  const IVec2 size = SizeInUnits(puzzle.board);
  const Outline outline = Trace(puzzle.board).value();
  TangramLevelData level{.lineCount = size.y,
                         .columnCount = size.x,
                         .canPlaceContainer = outline.outer,
                         .lstHollowedPolygon = outline.holes};
  for (const Region& region : puzzle.pieces) {
    const geo::Polygon piece = Trace(region).value().outer;
    level.lstStandardPos.push_back(piece.Bounds().min);
    level.lstPolygon.push_back(piece.Translated(-piece.Bounds().min));
    // A figure's units are small, so its pieces are helped to their corners.
    if (game != GameName::TANGRAM_SHAPES) continue;
    for (const geo::Point& corner : piece.vertices) {
      if (std::ranges::count(level.basePoint, corner) == 0) level.basePoint.push_back(corner);
    }
  }
  return level;
}

Candidate MakeGuide(GameName game) {
  const Guide guide = GuideOf(game);
  Puzzle puzzle;
  for (std::string_view picture : guide.pieces) {
    const Region& piece = puzzle.pieces.emplace_back(RegionOfPicture(picture));
    puzzle.board.insert(puzzle.board.end(), piece.begin(), piece.end());
  }
  TangramLevelData level = LevelFrom(puzzle, game);
  level.lstGuideTransition = guide.transitions;
  return {ToText(level)};
}

/// Plain pieces are the handsomest, and none should be like another.
double Plainness(const TangramLevelData& level, const Puzzle& puzzle) {
  double flaws = 6.0 * packing::CountRepeats(puzzle.pieces);
  for (const geo::Polygon& piece : level.lstPolygon) {
    const auto extra = static_cast<double>(std::max<std::size_t>(piece.vertices.size(), 4) - 4);
    flaws += extra * extra / 4;
  }
  return -flaws / level.PieceCount();
}

std::optional<Candidate> Offer(Puzzle puzzle, GameName game, Random& random) {
  if (puzzle.pieces.empty()) return std::nullopt;
  const TangramLook look = TangramLook::Of(game);
  const IVec2 size = SizeInUnits(puzzle.board);
  const float unit = BOARD_PIXELS / std::max(size.x, size.y) * look.notPlacedSize;
  const auto sizeOf = [&](const Region& piece) { return Vec2(SizeInUnits(piece)) * unit; };
  if (!packing::DealIntoTray(puzzle.pieces, look.OneRowLimit(), sizeOf, random))
    return std::nullopt;

  const packing::Rating rating = puzzle.Rate();
  if (rating.ways == 0) return std::nullopt;
  const TangramLevelData level = LevelFrom(puzzle, game);
  return Candidate{ToText(level), rating.Difficulty(), Plainness(level, puzzle)};
}

std::optional<Candidate> MakeRectangles(const Stage& stage, Random& random) {
  const auto cells = packing::DrawBoard({random.Pick(stage.sizes), random.Range(0, stage.bites + 1),
                                         random.Range(0, stage.holes + 1)},
                                        random);
  if (!cells) return std::nullopt;
  const int meanArea = static_cast<int>(cells->size()) / stage.fewestPieces;
  for (int attempt = 0; attempt < CUTS_PER_BOARD; ++attempt) {
    const auto pieces = CutIntoRectangles(*cells, meanArea, random);
    const int count = static_cast<int>(pieces.size());
    if (count < stage.fewestPieces || count > stage.mostPieces) continue;
    if (packing::CountRepeats(pieces) > (count - 3) / 3) continue;
    return Offer({RegionOfCells(*cells), pieces}, GameName::TANGRAM, random);
  }
  return std::nullopt;
}

void AddModes(Campaign& campaign, const Modes& modes, auto make) {
  for (const auto& mode : modes) {
    campaign.BeginMode();
    if (campaign.Modes().size() == 1) campaign.Add(MakeGuide(campaign.Game()));
    for (const Stage& stage : mode) {
      campaign.AddRun(
          {.count = stage.count, .candidates = 3 * stage.count, .min = stage.min, .max = stage.max},
          [&](Random& random) { return make(stage, random); });
    }
  }
}

/// From four pieces up to ten, and from middling cuts up to the hardest found.
void AddFigures(Campaign& campaign) {
  campaign.BeginMode();
  campaign.Add(MakeGuide(campaign.Game()));
  for (int number = 1; const Figure& figure : Figures()) {
    if (number % FIGURES_PER_MODE == 0) campaign.BeginMode();
    const Region board = RegionOfPicture(figure.picture);
    Require(Trace(board).has_value(), "the outline of the {} touches itself", figure.name);
    const int count = number < 5 ? 4 : 5 + (number - 1) / 15;
    const double from = 0.3 + number / 200.0;
    int attempts = 0;
    campaign.AddRun({.count = 1, .candidates = 40, .from = from}, [&](Random& random) {
      // A sprawling figure needs more pieces before they fit the tray.
      const auto pieces = CutAslant(board, count + attempts++ / 1500, 0.25, random);
      return Offer({board, pieces}, campaign.Game(), random);
    });
    ++number;
  }
}

}  // namespace

void MakeTangramCampaign(Campaign& campaign) {
  switch (campaign.Game()) {
    case GameName::TANGRAM_SHAPES: return AddFigures(campaign);
    case GameName::TANGRAM_CLASSIC:
      return AddClassicModes(campaign, MakeGuide(campaign.Game()),
                             [](Puzzle puzzle, Random& random) {
                               return Offer(std::move(puzzle), GameName::TANGRAM_CLASSIC, random);
                             });
    default: return AddModes(campaign, RECTANGLE_MODES, MakeRectangles);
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
  Require(!puzzle.board.empty() && std::ranges::count(puzzle.pieces, Region()) == 0,
          "it is too fine for its grid");
  return puzzle;
}

packing::Rating Puzzle::Rate() const {
  // Where no cell is divided, its top triangle stands for it, and the search is four times faster.
  const auto cellsOf = [](Region region) {
    std::erase_if(region, [](IVec2 spot) { return spot.y % SPOTS_PER_UNIT != 1; });
    return region;
  };
  const auto isOfWholeCells = [&](const Region& piece) {
    Spots cells = cellsOf(piece);
    for (IVec2& cell : cells) cell /= SPOTS_PER_UNIT;
    return packing::Moved(RegionOfCells(cells), {}) == packing::Moved(piece, {});
  };
  if (!std::ranges::all_of(pieces, isOfWholeCells)) {
    return packing::Rate(board, pieces, SPOTS_PER_UNIT);
  }
  std::vector<Region> thinned;
  for (const Region& piece : pieces) thinned.push_back(cellsOf(piece));
  return packing::Rate(cellsOf(board), thinned, SPOTS_PER_UNIT);
}

}  // namespace cabinet::tangram
