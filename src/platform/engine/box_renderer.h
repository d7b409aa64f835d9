#pragma once

#include "platform/engine/renderer.h"

namespace cabinet::engine {

/// A solid tile around its object, in the material's colour, shaded by how it is turned. Template
/// attributes: `size` (1), `radius` (0) of the corners of its two z faces, and `lip` (0), a dark
/// edge below it that shows its thickness even when it faces the viewer. With an `eye`, a
/// point of the world in front of the plane z = 0, what rises off that plane is seen from there in
/// perspective.
class BoxRenderer final : public Renderer {
 private:
  void Read(const Properties& properties) override;
  void Draw(gfx::Canvas& canvas, const View& view) const override;
  std::vector<Vec2> FaceOutline(const View& view, float z) const;
  Vec2 SeenFromEye(const View& view, Vec3 point) const;

  Vec3 _size{1};
  float _radius = 0;
  float _lip = 0;
  Vec3 _eye{0};
};

}  // namespace cabinet::engine
