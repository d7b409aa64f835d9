/*
 * Reads, proves, rates and plays tangram levels for the three games that share these rules. All
 * but generation start from Read, which parses the text and refuses a level that leaves its grid
 * or lacks a place for a piece. A proof compares areas, places the answer piece by piece, then
 * wins once more by hints alone. Identity and rating work on regions, which Puzzle::Of makes from
 * the polygons.
 */
#include "games/packing/play.h"
#include "games/shapes/tangram/rules/tangram_model_proxy.h"
#include "games/shapes/tangram/view/tangram_window.h"
#include "games/tangram/tangram_maker.h"

namespace cabinet::tangram {
namespace {

using levels::Level;

/// How far from its place, in grid units on each axis, a piece may be let go and still find it.
constexpr double SLACK = 0.3;

// Container, holes and pieces must all wind the same way, or a subtraction would add area instead.
// Equal sums do not rule out an overlap matched by a gap; the placing in ProveAnswer is there for
// that.
void ProveAreas(const TangramLevelData& level) {
  double uncovered = level.canPlaceContainer.SignedArea();
  for (const geo::Polygon& hole : level.lstHollowedPolygon) uncovered -= hole.SignedArea();
  for (const geo::Polygon& piece : level.lstPolygon) uncovered -= piece.SignedArea();
  Require(std::abs(uncovered) < 1e-6, "its pieces do not fill the container");
}

/// The window draws the board's grid and nothing past it, so a piece placed out there would hang
/// off the board.
void ProveInsideGrid(const TangramLevelData& level) {
  const geo::Point grid(level.columnCount, level.lineCount);
  const auto require = [&](const geo::Polygon& polygon, const std::string& what) {
    const geo::Box bounds = polygon.Bounds();
    // The tiny allowance lets an edge lie right on the border, at x = 0 or x = columnCount,
    // despite rounding.
    Require(bounds.min.x > -1e-9 && bounds.min.y > -1e-9 && bounds.max.x < grid.x + 1e-9 &&
                bounds.max.y < grid.y + 1e-9,
            "{} reaches past its {} columns and {} lines", what, level.columnCount,
            level.lineCount);
  };
  require(level.canPlaceContainer, "its container");
  for (std::size_t hole = 0; hole < level.lstHollowedPolygon.size(); ++hole) {
    require(level.lstHollowedPolygon[hole], fmt::format("hole {}", hole));
  }
  for (int piece = 0; piece < level.PieceCount(); ++piece) {
    require(level.StandardPolygon(piece), fmt::format("piece {} in its place", piece));
  }
}

/// The level, which lies on its grid and gives each piece its place.
TangramLevelData Read(const Level& text) {
  TangramLevelData level = levels::Readable(ParseTangramLevel(text.text));
  // Comes before ProveInsideGrid, which asks for each piece in its place, and before ProveAnswer,
  // which indexes lstStandardPos by piece.
  Require(level.lstStandardPos.size() == level.lstPolygon.size(), "it has {} places for {} pieces",
          level.lstStandardPos.size(), level.lstPolygon.size());
  ProveInsideGrid(level);
  return level;
}

/// Each piece has to snap to its place on the empty board, where most other places compete, and
/// to fit there after those before it.
void ProveAnswer(const TangramLevelData& level) {
  // The copy is taken before anything is placed and only its selectIndex changes later, so every
  // snap is tried with the whole board free.
  TangramModel model{.levelData = level}, empty = model;
  TangramModelProxy rules(model);
  for (int piece = 0; piece < level.PieceCount(); ++piece) {
    model.selectIndex = empty.selectIndex = piece;
    const geo::Point place = level.lstStandardPos[piece];
    const geo::Point size = level.lstPolygon[piece].Bounds().Size();
    // The exact place, then the four corners of the allowed miss. For a place at (2, 1) those are
    // (2.3, 1.3), (2.3, 0.7), (1.7, 1.3) and (1.7, 0.7), and all must land on (2, 1).
    for (geo::Point miss : {geo::Point(), {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
      const auto landing = TangramModelProxy(empty).FindLanding(place + miss * SLACK, size);
      Require(landing && geo::NearlyEqual(*landing, place), "piece {} snaps elsewhere", piece);
    }
    Require(rules.CanSelect(piece) && rules.CanPlaceShape(level.StandardPolygon(piece)),
            "piece {} does not fit", piece);
    // Builds up the board that the next piece is tested against and that IsGameFinish judges after
    // the loop.
    rules.Place(piece, place);
  }
  Require(rules.IsGameFinish(), "its answer does not win");
}

class TangramKit : public levels::Kit {
 public:
  void Generate(levels::Campaign& campaign) const override { MakeTangramCampaign(campaign); }

  void Prove(const Level& text) const override {
    TangramModel model{.levelData = Read(text)};
    const TangramLevelData& level = *model.levelData;
    ProveAreas(level);
    ProveAnswer(level);

    // ProveAnswer filled a model of its own, so the hints start from a board with nothing placed.
    // A hint that displaces a piece fails the level.
    TangramModelProxy rules(model);
    while (const auto tip = rules.TipHandle()) Require(tip->displaced.empty(), "hints clash");
    Require(rules.IsGameFinish(), "hints alone do not win");
  }

  std::string Canonical(const Level& level) const override {
    const Puzzle puzzle = Puzzle::Of(Read(level));
    return packing::CanonicalForm(puzzle.board, puzzle.pieces);
  }

  Json Rate(const Level& level) const override {
    const Puzzle puzzle = Puzzle::Of(Read(level));
    Json rating = puzzle.Rate().ToJson();
    return rating.Set("pieces", puzzle.pieces.size());
  }

  void Play(const Level& level, Driver& driver) const override {
    const TangramWindow* window = driver.FindOfType<TangramWindow>();
    Require(window != nullptr, "the play window is not open");
    driver.Wait(packing::SETTLE_SECONDS);
    // Naming a member of the value that Read returns keeps that whole temporary alive until the
    // loop ends.
    for (int piece = 0; const geo::Point& place : Read(level).lstStandardPos) {
      packing::DragFromTray(driver, piece, window->ShapeFrame(piece),
                            window->FingerOnStage(piece, place));
      ++piece;
    }
  }
};

const levels::Registration<TangramKit> REGISTRATION{GameName::TANGRAM, GameName::TANGRAM_SHAPES,
                                                    GameName::TANGRAM_CLASSIC};

}  // namespace
}  // namespace cabinet::tangram
