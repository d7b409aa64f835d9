#pragma once

#include <span>

#include "platform/engine/material.h"
#include "platform/engine/scene_object.h"
#include "platform/gfx/transform.h"

namespace cabinet::gfx {
class Canvas;
}

namespace cabinet::engine {

/// A component that draws. Renderers are drawn by rising sorting order, and within one order from
/// far to near. In a template each takes a material's attributes, `atlas` and `order`.
class Renderer : public Component {
 public:
  const Material& GetMaterial() const { return _material; }
  void SetMaterial(Material material);
  void SetColor(gfx::Paint color);
  /// Takes the look of its atlas's sprite in that rectangle (`AtlasSprite::RectAsColor`), if any.
  void SetAtlasRect(Color rect);
  void SetOpacity(float opacity);
  void SetSortingOrder(int order);

  /// Draws the trees of these roots.
  static void DrawAll(std::span<SceneObject* const> roots, gfx::Canvas& canvas,
                      const Mat4& worldToCanvas);

 protected:
  /// Maps to the canvas's coordinates.
  struct View {
    Mat4 fromWorld, fromLocal;
  };

  virtual void Draw(gfx::Canvas& canvas, const View& view) const = 0;
  void Read(const Properties& properties) override;
  void OnEnable() override { Changed(); }
  void OnDisable() override;
  void Changed() const;

  /// What the map does to the plane z = 0, with that plane's y turned to run down.
  static gfx::Transform Flatten(const Mat4& map);
  static Vec2 Project(const Mat4& map, Vec3 point) { return map * glm::vec4(point, 1); }
  /// How the map scales widths. They follow z, so a line that is stretched does not thicken.
  static float WidthScale(const Mat4& map) { return glm::length(Vec3(map[2])); }

 private:
  Material _material;
  Asset<SpriteAtlas> _atlas;
  float _opacity = 1;
  int _sortingOrder = 0;
};

/// What the main camera sees, which goes under the UI.
void DrawWorld(gfx::Canvas& canvas);
/// What the stage camera sees, which goes over the UI.
void DrawOverlay(gfx::Canvas& canvas);

}  // namespace cabinet::engine
