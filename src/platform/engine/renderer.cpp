/*
 * Holds the look that renderers share and draws them in order. Setters compare old and new values
 * and ask for a redraw on a difference. A drawing pass picks root objects by layer, gathers the
 * running renderers below them with their matrices, sorts these and calls their Draw. The world
 * and the overlay are two such passes with different cameras.
 */
#include "platform/engine/renderer.h"

#include "platform/engine/camera.h"
#include "platform/engine/properties.h"
#include "platform/engine/scenes.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/redraw.h"

namespace cabinet::engine {
namespace {

void DrawLayer(gfx::Canvas& canvas, bool isOverUi) {
  std::vector<SceneObject*> roots = Scenes::inst().Roots();
  // The layer of the root decides for its whole tree, so a child's own layer does not move it to
  // the other pass. Embedded roots are in neither.
  std::erase_if(roots, [&](const SceneObject* root) {
    return root->IsEmbedded() || !root->IsActive() || (root->GetLayer() == UI_LAYER) != isOverUi;
  });
  const Camera* camera = isOverUi ? Camera::Stage() : Camera::Main();
  Renderer::DrawAll(roots, canvas, camera->WorldToPixels());
}

}  // namespace

void Renderer::SetMaterial(Material material) {
  if (std::exchange(_material, material) != material) Changed();
}

void Renderer::SetColor(gfx::Paint color) {
  if (std::exchange(_material.color, color) != color) Changed();
}

// Without an atlas, or with no sprite there, the present material stays.
void Renderer::SetAtlasRect(Color rect) {
  if (const AtlasSprite* sprite = _atlas ? _atlas->At(rect) : nullptr)
    SetMaterial(sprite->material);
}

void Renderer::SetOpacity(float opacity) {
  if (std::exchange(_opacity, opacity) != opacity) Changed();
}

void Renderer::SetSortingOrder(int order) {
  if (std::exchange(_sortingOrder, order) != order) Changed();
}

// Renderers that override this call it first. It replaces the whole material, then leaves `atlas`
// and `order` as they are if absent.
void Renderer::Read(const Properties& properties) {
  _material = Material::From(properties);
  properties.Read("atlas", _atlas);
  properties.Read("order", _sortingOrder);
}

// Asks directly, as Changed does nothing for a renderer that is not running, and what it drew must
// go.
void Renderer::OnDisable() { gfx::RequestRedraw(); }

// Values may be set while it is not running; OnEnable calls this again once it shows.
void Renderer::Changed() const {
  if (IsRunning()) GetObject()->RequestRedraw();
}

// Takes the images of the x axis, the y axis and the origin from the matrix's columns; the z
// column has no effect on the plane z = 0.
gfx::Transform Renderer::Flatten(const Mat4& map) { return {map[0], -map[1], map[3]}; }

void Renderer::DrawAll(std::span<SceneObject* const> roots, gfx::Canvas& canvas,
                       const Mat4& worldToCanvas) {
  struct Item {
    const Renderer* renderer;
    Mat4 toCanvas;
  };
  std::vector<Item> items;
  for (const SceneObject* root : roots) {
    for (const Renderer* renderer : root->GetComponentsInChildren<Renderer>()) {
      if (!renderer->IsRunning()) continue;
      // The matrix is worked out once, for both sorting and drawing.
      items.push_back({renderer, worldToCanvas * renderer->GetObject()->LocalToWorld()});
    }
  }
  // Depth is the z of the object's origin, negated so that greater z comes first: within one
  // order, z = 5 is drawn before z = 2. A stable sort keeps ties in the order of the tree, so they
  // do not flicker.
  std::ranges::stable_sort(items, {}, [](const Item& item) {
    return std::pair(item.renderer->_sortingOrder, -item.toCanvas[3].z);
  });
  for (const auto& [renderer, toCanvas] : items) {
    const gfx::Canvas::Scope scope(canvas);
    canvas.Fade(renderer->_opacity);
    renderer->Draw(canvas, {worldToCanvas, toCanvas});
  }
}

void DrawWorld(gfx::Canvas& canvas) { DrawLayer(canvas, false); }

void DrawOverlay(gfx::Canvas& canvas) { DrawLayer(canvas, true); }

}  // namespace cabinet::engine
