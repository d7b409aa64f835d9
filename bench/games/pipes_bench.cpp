/*
 * Registers two frame-cost benchmarks, each on a board first brought into a state full of slanted
 * shapes. Both are namespace-scope constants, so they register before main runs, while their
 * lambdas run later on a launched app.
 */
#include "../screens.h"
#include "games/pipes/flow/view/flow_window.h"
#include "games/pipes/plumber/view/pipe_view.h"
#include "platform/tween/tween.h"

// Slanted shapes cost the most to draw, and these boards open with none.
namespace cabinet::bench {
namespace {

const ScreenBench SPINNING_PIPES("PLUMBER/spinning", [](Driver& driver) {
  driver.Join({GameName::PLUMBER, GameMode::MODE10, 40});
  for (tk::Widget* widget : driver.Widgets()) {
    // The cast is null for widgets of other types, so only the pipes turn.
    if (!dynamic_cast<plumber::PipeView*>(widget)) continue;
    widget->TweenRotate(widget->Rotation() + 360, 0.25f)->SetLoops(Tween::FOREVER);
  }
});

const ScreenBench JOINED_HEXES("FLOW_EXTEND/joined", [](Driver& driver) {
  driver.Join({GameName::FLOW_EXTEND, GameMode::ELITE, 50});
  driver.Wait(1);
  const auto* window = driver.FindOfType<flow::FlowWindow>();
  // Color 0 is passed over: with a ColorCount() of 5, colors 1 to 4 are drawn.
  for (int color = 1; color < window->Links().ColorCount(); ++color) {
    std::vector<Vec2> points;
    for (int cell : window->Links().Answer(color).lstGridIndex) {
      points.push_back(window->CellOnStage(cell));
    }
    driver.Drag(points);
  }
});

}  // namespace
}  // namespace cabinet::bench
