/*
 * Turns the layout attributes of a widget into a box and a relation to its parent, one axis at a
 * time. Lengths stay pairs of a parent's share and a fixed part through all the arithmetic. Only
 * at the end are they worked out against the parent's size, while the shares alone become the
 * relation by which the widget follows later changes.
 */
#include "platform/toolkit/layout.h"

#include <algorithm>
#include <array>

#include "platform/base/strings.h"
#include "platform/toolkit/property.h"

namespace cabinet::tk {
namespace {

/// A length that depends on the parent's: x is its share of that, y is added to it.
using Length = Vec2;
constexpr Length PARENT{1, 0};

struct AxisNames {
  std::string_view start, end, center, size;
};
constexpr std::array<AxisNames, 2> AXES{{{"x", "right", "cx", "w"}, {"y", "bottom", "cy", "h"}}};

// "50%+10" gives {0.5, 10} and a plain "30" gives {0, 30}. Only a plus is cut off; in "100%-20"
// the minus stays with the number, for {1, -20}.
Length ParseLength(std::string_view text) {
  const auto percent = text.find('%');
  if (percent == text.npos) return {0, Property{{}, text}.Number()};
  std::string_view rest = text.substr(percent + 1);
  if (rest.starts_with('+')) rest.remove_prefix(1);
  return {Property{{}, text.substr(0, percent)}.Number() / 100,
          rest.empty() ? 0 : Property{{}, rest}.Number()};
}

}  // namespace

bool IsLayoutAttribute(std::string_view name) {
  return name == "size" || name == "inset" || std::ranges::any_of(AXES, [&](const AxisNames& axis) {
           return name == axis.start || name == axis.end || name == axis.center ||
                  name == axis.size;
         });
}

void ApplyLayout(Widget& widget, Vec2 parentSize, Vec2 naturalSize,
                 const std::function<const std::string*(std::string_view)>& attribute) {
  Rect box;
  Relation relation;
  for (int axis : {0, 1}) {
    const auto read = [&](std::string_view name, std::string_view both) -> std::optional<Length> {
      // An axis's own attribute wins over the one for both axes, so "w" overrides the width in
      // "size".
      if (const std::string* own = attribute(name)) return ParseLength(*own);
      const std::string* pair = both.empty() ? nullptr : attribute(both);
      if (!pair) return std::nullopt;
      const auto halves = Split(*pair, ',');
      return ParseLength(axis == 0 ? halves.front() : halves.back());
    };
    const AxisNames& names = AXES[axis];
    const auto start = read(names.start, "inset"), end = read(names.end, "inset");
    const auto center = read(names.center, {});

    auto size = read(names.size, "size");
    // The natural size counts only when the axis is not pinned at both ends. Without it, the
    // widget fills what the start and end leave of the parent.
    if (!size && !(start && end) && naturalSize[axis] > 0) size = Length(0, naturalSize[axis]);
    if (!size) size = PARENT - start.value_or(Length()) - end.value_or(Length());
    // The start wins over the end, and the center is an offset from the middle. With right 10 and
    // width 100 the place is {1, -110}: 290 in a parent of 400, moving fully with its right edge.
    const Length place = start ? *start
                         : end ? PARENT - *end - *size
                               : (PARENT - *size) / 2.f + center.value_or(Length());

    box.position[axis] = place.x * parentSize[axis] + place.y;
    box.size[axis] = size->x * parentSize[axis] + size->y;
    relation.move[axis] = place.x;
    relation.grow[axis] = size->x;
  }
  widget.SetSize(box.size);
  widget.SetCorner(box.position);
  widget.Follow(relation);
}

}  // namespace cabinet::tk
