/*
 * Measures a bare copy of a full-size picture and, against it, a crowded screen put together from
 * widgets without any game. The helpers each add one kind of load to the screen they are given,
 * and the last constant combines them. The Add template does the placing for the cells, the curves
 * and their containers.
 */
#include <benchmark/benchmark.h>

#include "platform/engine/particle_system.h"
#include "platform/gfx/picture.h"
#include "platform/host/screen.h"
#include "platform/toolkit/graph.h"
#include "platform/toolkit/object_view.h"
#include "platform/toolkit/root.h"
#include "platform/toolkit/text_field.h"
#include "screens.h"

namespace cabinet::bench {
namespace {

/// The yardstick: no frame can cost less.
void FullScreenCopy(benchmark::State& state) {
  const gfx::Picture from(host::DESIGN_SIZE);
  gfx::Picture to(host::DESIGN_SIZE);
  for (auto _ : state) {
    to = from;
    // Keeps the compiler from dropping a copy whose result is otherwise unused.
    benchmark::DoNotOptimize(to.Row(0));
  }
}
BENCHMARK(FullScreenCopy)->Name("Frame/FullScreenCopy")->Unit(benchmark::kMillisecond);

// Creates a T under `parent`, placed by `box` in the parent's coordinates, and returns it so that
// the caller can chain its content.
template <class T>
T* Add(tk::Component* parent, const Rect& box) {
  T* widget = parent->AddChild(New<T>());
  widget->SetSize(box.size);
  widget->SetPosition(box.position);
  return widget;
}

void AddCells(tk::Component* screen) {
  for (int i = 0; i < 81; ++i) {
    // Nine columns and rows at a pitch of 64, with cells of 60, leave gaps of 4. Cell 80 is column
    // 8, row 8, and lands at (546, 612).
    const Rect box{Vec2(34, 100) + Vec2(i % 9, i / 9) * 64.f, Vec2(60)};
    Add<tk::Graph>(screen, box)->DrawRect("cell", 10);
    // Gives digits from 1 to 9: cells 0, 1 and 2 show 1, 8 and 6. Since 7 and 9 share no factor, a
    // row holds every digit once.
    Add<tk::TextField>(screen, box)->SetText(std::to_string(i * 7 % 9 + 1));
  }
}

void AddMaskedCurves(tk::Component* screen) {
  auto* panel = Add<tk::Component>(screen, {{120, 700}, {400, 400}});
  for (int i = 0; i < 20; ++i) {
    // Two columns of ten fill the panel of 400 by 400: curve 19 starts at (200, 360).
    const Vec2 start = Vec2(i % 2, i / 2) * Vec2(200, 40);
    auto* curve = Add<tk::Graph>(panel, {start, {200, 40}});
    curve->SetPath(gfx::Path().MoveTo({10, 20}).CubicTo({70, -40}, {130, 80}, {190, 20}));
    curve->SetStroke("accent", 10);
  }
  // The mask is as large as the panel, so its ellipse touches the panel's edges and cuts off what
  // the curves draw in the corners.
  auto* mask = Add<tk::Graph>(panel, {{}, panel->Size()});
  mask->DrawEllipse("white");
  panel->SetMask(mask);
}

void AddParticles(tk::Component* screen) {
  auto* object = New<engine::SceneObject>("Confetti");
  object->SetScale(Vec3(100));
  object->AddComponent<engine::ParticleSystem>()->settings = {
      .loop = true,
      .rate = 200,
      .speed = {1, 4},
      .spin = {-300, 300},
      .shape = engine::ParticleShape::CONFETTI,
      .size = {0.14f, 0.22f},
      .colors = {"red", "yellow", "green", "blue"},
  };
  screen->AddChild(New<tk::ObjectView>(object))->SetPosition(screen->Size() / 2.f);
}

/// 81 cells with digits, 20 curves under a mask, and 200 particles.
const ScreenBench BUSY{"Busy", [](Driver&) {
                         tk::Root& root = tk::Root::inst();
                         auto* screen = Add<tk::Component>(&root, {{}, root.Size()});
                         // Added before the other content, so that the cells, curves and particles
                         // lie over it.
                         Add<tk::Graph>(screen, {{}, root.Size()})->DrawRect("background");
                         AddCells(screen);
                         AddMaskedCurves(screen);
                         AddParticles(screen);
                       }};

}  // namespace
}  // namespace cabinet::bench
