#include "games/packing/play.h"
#include "games/shapes/tangram/rules/tangram_model_proxy.h"
#include "games/shapes/tangram/view/tangram_window.h"
#include "games/tangram/tangram_maker.h"

namespace cabinet::tangram {
namespace {

using levels::Level;

/// How far from its place, in grid units on each axis, a piece may be let go and still find it.
constexpr double SLACK = 0.3;

TangramLevelData Read(const Level& level) {
  return levels::Readable(ParseTangramLevel(level.text));
}

void ProveAreas(const TangramLevelData& level) {
  double uncovered = level.canPlaceContainer.SignedArea();
  for (const geo::Polygon& hole : level.lstHollowedPolygon) uncovered -= hole.SignedArea();
  for (const geo::Polygon& piece : level.lstPolygon) uncovered -= piece.SignedArea();
  Require(std::abs(uncovered) < 1e-6, "its pieces do not fill the container");
}

/// Each piece has to snap to its place on the empty board, where most other places compete, and
/// to fit there after those before it.
void ProveAnswer(const TangramLevelData& level) {
  TangramModel model{.levelData = level}, empty = model;
  TangramModelProxy rules(model);
  for (int piece = 0; piece < level.PieceCount(); ++piece) {
    model.selectIndex = empty.selectIndex = piece;
    const geo::Point place = level.lstStandardPos[piece];
    const geo::Point size = level.lstPolygon[piece].Bounds().Size();
    for (geo::Point miss : {geo::Point(), {1, 1}, {1, -1}, {-1, 1}, {-1, -1}}) {
      const auto landing = TangramModelProxy(empty).FindLanding(place + miss * SLACK, size);
      Require(landing && geo::NearlyEqual(*landing, place), "piece {} snaps elsewhere", piece);
    }
    Require(rules.CanSelect(piece) && rules.CanPlaceShape(level.StandardPolygon(piece)),
            "piece {} does not fit", piece);
    rules.Place(piece, place);
  }
  Require(rules.IsGameFinish(), "its answer does not win");
}

class TangramKit : public levels::Kit {
 public:
  void Generate(levels::Campaign& campaign) const override { MakeTangramCampaign(campaign); }

  void Prove(const Level& text) const override {
    TangramModel model{.levelData = Read(text)};
    ProveAreas(*model.levelData);
    ProveAnswer(*model.levelData);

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
