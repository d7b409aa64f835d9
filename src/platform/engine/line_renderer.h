#pragma once

#include <vector>

#include "platform/engine/renderer.h"

namespace cabinet::engine {

/// A line with round ends through positions in its object's space, in the material's colour and
/// dash. Template attributes: `width` (0.1), `points` ("0,0 1,1") and `smooth`, which bends the
/// points into a curve with that many samples for each.
class LineRenderer final : public Renderer {
 public:
  void SetPositions(std::vector<Vec3> positions);

 private:
  void Read(const Properties& properties) override;
  void Draw(gfx::Canvas& canvas, const View& view) const override;

  std::vector<Vec3> _positions;
  float _width = 0.1f;
};

}  // namespace cabinet::engine
