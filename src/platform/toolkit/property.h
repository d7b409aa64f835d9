#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/vector.h"
#include "platform/gfx/palette.h"

namespace cabinet::tk {

/// One attribute of a package element. Reading its value as what it is not throws a `DataError`.
class Property {
 public:
  std::string_view name;
  std::string_view value;
  /// The package that it was written in, which short addresses refer to.
  std::string_view package = {};

  bool Flag() const;
  float Number() const;
  /// "3,4", or "3" for both.
  Vec2 Pair() const;
  /// "0,0 10,0 10,10".
  std::vector<Vec2> Points() const;
  gfx::Paint Paint() const;
  /// The value's place among the words.
  int Choice(std::initializer_list<std::string_view> words) const;
  /// The full address for "Name" in this package or "Package:Name" in another. "/Folder/name" is
  /// a resource outside the packages.
  std::string Url() const;
  /// In the current language.
  std::string Translated() const;
};

}  // namespace cabinet::tk
