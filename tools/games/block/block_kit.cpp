/*
 * Lets the level tools generate, prove, compare, rate and play the block game's levels. Apart from
 * generating, each task parses the level's text for itself. Proving works on a model of its own,
 * first with the stored answer and then with hints alone, while playing asks the shared rules
 * where each shape goes and drags it there in the open window.
 */
#include "games/block/block_maker.h"
#include "games/packing/play.h"
#include "games/shapes/block/rules/block_model_proxy.h"
#include "games/shapes/block/view/block_window.h"

namespace cabinet::block {
namespace {

using levels::Level;

BlockLevelData Read(const Level& level) { return levels::Readable(ParseBlockLevel(level.text)); }

class BlockKit : public levels::Kit {
 public:
  void Generate(levels::Campaign& campaign) const override { MakeBlockCampaign(campaign); }

  void Prove(const Level& level) const override {
    // With no mode and stage, even the guide level has to pass the full rules.
    BlockModel model{.levelData = Read(level)};
    BlockModelProxy rules(model);
    Require(model.levelData.levelType == BlockLevelType::Rect, "its cells are not square");

    // A signed count, so that shapes with too many cells take it below zero instead of wrapping. A
    // board of 12 cells with shapes of 3, 3 and 6 ends at 0.
    auto uncovered = std::ssize(model.levelData.OpenCells());
    for (int shape = 0; shape < model.levelData.ShapeCount(); ++shape) {
      const IVec2 place = rules.TipPos(shape);
      // The rules look for the nearest place that fits, so any other result means that the
      // answer's own place is refused.
      Require(rules.GetNearestCanPlacePos(place, shape) == place, "shape {} does not fit", shape);
      rules.Place(shape, place);
      uncovered -= std::ssize(model.levelData.lstShape[shape].Cells());
    }
    Require(rules.IsGameFinish() && uncovered == 0, "its answer does not fill the board");

    // Starts the model over for the second proof, which follows hints until none is left and fails
    // if one has to displace a shape.
    model.Init();
    while (const auto tip = rules.TipHandle()) Require(tip->displaced.empty(), "hints clash");
    Require(rules.IsGameFinish(), "hints alone do not win");
  }

  std::string Canonical(const Level& text) const override {
    const BlockLevelData level = Read(text);
    return packing::CanonicalForm(level.OpenCells(), ShapesOf(level));
  }

  Json Rate(const Level& text) const override {
    const BlockLevelData level = Read(text);
    Json rating = packing::Rate(level.OpenCells(), ShapesOf(level)).ToJson();
    return rating.Set("shapes", level.ShapeCount());
  }

  void Play(const Level& level, Driver& driver) const override {
    const BlockWindow* window = driver.FindOfType<BlockWindow>();
    Require(window != nullptr, "the play window is not open");
    driver.Wait(packing::SETTLE_SECONDS);
    for (int shape = 0; shape < Read(level).ShapeCount(); ++shape) {
      packing::DragFromTray(driver, shape, window->ShapeFrame(shape),
                            window->FingerOnStage(shape, BlockModelProxy::inst().TipPos(shape)));
      // Only the guide level gets time to settle after each drop.
      driver.Wait(BlockModelProxy::inst().IsGuideLevel() ? packing::SETTLE_SECONDS : 0);
    }
  }
};

const levels::Registration<BlockKit> REGISTRATION{GameName::BLOCK};

}  // namespace
}  // namespace cabinet::block
