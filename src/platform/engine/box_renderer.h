#pragma once

#include "platform/engine/renderer.h"

namespace cabinet::engine {

/// A solid tile around its object, in the material's colour, shaded by how it is turned. Template
/// attributes: `size` (1), `radius` (0) of the corners of its two z faces, and `lip` (0), a dark
/// edge below it that shows its thickness even when it faces the viewer.
class BoxRenderer final : public Renderer {
 private:
  void Read(const Properties& properties) override;
  void Draw(gfx::Canvas& canvas, const View& view) const override;
  std::vector<Vec2> FaceOutline(const Mat4& toCanvas, float z) const;

  Vec3 _size{1};
  float _radius = 0;
  float _lip = 0;
};

}  // namespace cabinet::engine
