#pragma once

#include <cstdint>

#include "games/figures/layout.h"

namespace cabinet::figures {

enum class Lines { STRAIGHT, CURVED };

/// A link with all its images under a layout's symmetry. A figure takes all of them or none.
struct Orbit {
  std::vector<Link> links;
  /// Each link as a chain of points.
  std::vector<std::vector<geo::Point>> chains;
  double length = 0;
  /// A bit for each point at which an odd number of the links end.
  std::uint64_t oddPoints = 0;
};

/// The orbits of a layout whose links a finger can follow without touching another point.
class Orbits {
 public:
  Orbits(Layout layout, Lines lines);

  const Layout& GetLayout() const { return _layout; }
  const std::vector<Orbit>& All() const { return _orbits; }

  /// How often the links of two orbits cross; of one orbit, among themselves. Nothing when they run
  /// so close that an eye or a finger could take one for the other.
  std::optional<int> Crossings(int first, int second);

 private:
  void Offer(const Link& link);
  std::optional<int> CountCrossings(const Orbit& first, const Orbit& second) const;

  Layout _layout;
  Lines _lines;
  std::vector<Orbit> _orbits;
  /// For each pair of orbits, worked out when first asked for.
  std::vector<std::optional<std::optional<int>>> _crossings;
};

}  // namespace cabinet::figures
