/*
 * Joins the toolkit to a screen, its input and its clock. `Resize` derives one scale and the
 * stage's size from the pixels, and `ToScreen` and `FromScreen` convert by them. Touches go on to
 * the router, wheel steps to the innermost willing scroll pane, and keys to the focused input.
 * Each frame, `Update` moves the time on before timers and windows run, and `Draw` paints the side
 * bars, then the root between the two drawing events.
 */
#include "platform/toolkit/stage.h"

#include <algorithm>
#include <utility>

#include "platform/gfx/canvas.h"
#include "platform/gfx/redraw.h"
#include "platform/toolkit/packages.h"
#include "platform/toolkit/scroll_pane.h"
#include "platform/toolkit/text_field.h"
#include "platform/toolkit/timers.h"
#include "platform/toolkit/touch_router.h"

namespace cabinet::tk {
namespace {

constexpr float WHEEL_STEP = 110;

}  // namespace

Stage::Stage() : _touch(std::make_unique<TouchRouter>()) {}

Stage::~Stage() = default;

Root& Stage::GetRoot() {
  if (!_root) {
    // The packages bring the palette, which an empty screen needs too.
    Packages::inst();
    _root = New<Root>();
    // `Resize` does not create the root, so a size set earlier reaches it here.
    _root->SetSize(_size);
    _root->SetOnStage(true);
  }
  return *_root;
}

void Stage::Resize(IVec2 screenSize) {
  // At least one pixel each way, since `_scale` is a divisor below and in `FromScreen`.
  _screenSize = glm::max(screenSize, 1);
  const Vec2 ratio = Vec2(_screenSize) / DESIGN_SIZE;
  // A screen of 1280 x 2772 has ratios 2 and 2.44, so the scale is 2 and the stage 640 x 1386. One
  // of 1920 x 1136 gets scale 1 and 640 pixels of bar on each side; matching the width makes the
  // scale 3 and the stage about 379 high.
  _scale = _matchWidth ? ratio.x : std::min(ratio.x, ratio.y);
  _size = {DESIGN_SIZE.x, static_cast<float>(_screenSize.y) / _scale};
  if (_root) _root->SetSize(_size);
  gfx::RequestRedraw();
  onResized();
}

void Stage::SetMatchWidth(bool matchWidth) {
  _matchWidth = matchWidth;
  Resize(_screenSize);
}

gfx::Transform Stage::ToScreen() const {
  // Whole pixels keep the edge sharp. Where the stage fills the width, rounding can leave a tiny
  // negative difference, which `floor` would turn into -1 without the 0.01.
  const float bar = std::floor((static_cast<float>(_screenSize.x) - _size.x * _scale) / 2 + 0.01f);
  return gfx::Transform::Translation({bar, 0}) * gfx::Transform::Scaling(Vec2(_scale));
}

Vec2 Stage::FromScreen(Vec2 pixel) const { return (pixel - ToScreen().origin) / _scale; }

void Stage::TouchBegin(Vec2 point) { _touch->Begin(point); }
void Stage::TouchMove(Vec2 point) { _touch->Move(point); }
void Stage::TouchEnd(Vec2 point) { _touch->End(point); }
bool Stage::IsTouching() const { return _touch->IsDown(); }
Vec2 Stage::TouchPosition() const { return _touch->Position(); }

Widget* Stage::HitTest(Vec2 point) {
  // A point on the side bars hits nothing, even where a widget reaches beyond the stage.
  return Rect{{}, _size}.Contains(point) ? GetRoot().HitTest(point) : nullptr;
}

void Stage::Wheel(Vec2 point, float notches) {
  // While a finger is down, the wheel must not move content under it.
  if (IsTouching()) return;
  // Climbs from the widget under the pointer, so an inner pane goes before the one around it;
  // panes with `touchEffect` off are passed over.
  for (Widget* widget = HitTest(point); widget; widget = widget->Parent()) {
    const auto* component = dynamic_cast<Component*>(widget);
    ScrollPane* pane = component ? component->Scroll() : nullptr;
    if (pane && pane->touchEffect) return pane->ScrollBy(notches * WHEEL_STEP);
  }
}

void Stage::TypeText(std::string_view text) {
  if (TextInput* input = Focus()) input->Type(text);
}

void Stage::PressBackspace() {
  if (TextInput* input = Focus()) input->Erase();
}

void Stage::PressEnter() {
  // Read before the focus is cleared, or there would be no input left to submit. Listeners get
  // `onFocusOut` before `onSubmit`.
  TextInput* input = Focus();
  SetFocus(nullptr);
  if (input) input->onSubmit();
}

// An input that is off the screen gets no keys, though `_focus` still holds it.
TextInput* Stage::Focus() const { return _focus && _focus->IsOnScreen() ? _focus.Get() : nullptr; }

void Stage::SetFocus(TextInput* input) {
  TextInput* before = std::exchange(_focus, input);
  // Also runs when the input already has the focus, which selects all of its text again.
  if (input) input->SetFocused(true);
  // Last, since its listeners may move the focus again.
  if (before && before != input) before->SetFocused(false);
}

void Stage::Update(float seconds) {
  _time += seconds;
  Timers::inst().Update(seconds);
  GetRoot().Update();
}

void Stage::Draw(gfx::Canvas& canvas) {
  Root& root = GetRoot();
  ++_drawnFrames;
  const Rect view = ToScreen().Bounds({{}, _size});
  const Vec2 screen = _screenSize;
  const Color bars = gfx::Paint("letterbox").Resolve();
  // Drawn before the clip, which would cut the bars away.
  canvas.FillRect({{}, {view.position.x, screen.y}}, bars);
  canvas.FillRect(Rect::Between({view.Max().x, 0}, screen), bars);

  const gfx::Canvas::Scope scope(canvas);
  // `view` is in pixels, so the clip comes before the change to stage units.
  canvas.Clip(view);
  canvas.Apply(ToScreen());
  root.DrawScreen(canvas, onDrawBehind);
  onDrawInFront(canvas);
}

}  // namespace cabinet::tk
