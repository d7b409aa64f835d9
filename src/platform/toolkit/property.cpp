/*
 * Turns the text of an attribute into the type that its reader asks for. The readers keep no state
 * and build on each other: `Flag` on `Choice`, `Points` on `Pair`, and `Pair` on `Number`. Text
 * that does not fit fails in `Require`, with the offending text in the message.
 */
#include "platform/toolkit/property.h"

#include <algorithm>

#include "platform/base/data_error.h"
#include "platform/base/strings.h"
#include "platform/toolkit/packages.h"

namespace cabinet::tk {

bool Property::Flag() const { return Choice({"false", "true"}) == 1; }

float Property::Number() const {
  const auto number = ParseNumber<float>(value);
  Require(number.has_value(), "\"{}\" is not a number", value);
  return *number;
}

Vec2 Property::Pair() const {
  const auto comma = value.find(',');
  if (comma == value.npos) return Vec2(Number());
  return {Property{name, value.substr(0, comma)}.Number(),
          Property{name, value.substr(comma + 1)}.Number()};
}

std::vector<Vec2> Property::Points() const {
  std::vector<Vec2> points;
  for (std::string_view point : Split(value, ' ')) {
    // Repeated spaces leave empty pieces, which are no points; an empty value gives an empty list.
    if (!point.empty()) points.push_back(Property{name, point}.Pair());
  }
  return points;
}

gfx::Paint Property::Paint() const {
  const auto paint = gfx::Paint::Parse(value);
  // A paint without a name passes once it parses, but a named one must also be in the palette at
  // the time of reading.
  Require(paint && (paint->Name().empty() || gfx::Palette::inst().Find(paint->Name())),
          "\"{}\" is not a colour", value);
  return *paint;
}

int Property::Choice(std::initializer_list<std::string_view> words) const {
  const auto* found = std::ranges::find(words, value);
  Require(found != words.end(), "\"{}\" is not among the choices", value);
  // Callers cast this index to an enum, so their words must keep the order of its enumerators.
  return static_cast<int>(found - words.begin());
}

std::string Property::Url() const {
  if (value.empty()) return {};
  if (value.starts_with('/')) return std::string(value.substr(1));
  const auto colon = value.find(':');
  if (colon == value.npos) return fmt::format("ui://{}/{}", package, value);
  return fmt::format("ui://{}/{}", value.substr(0, colon), value.substr(colon + 1));
}

std::string Property::Translated() const { return Packages::inst().Translate(value); }

}  // namespace cabinet::tk
