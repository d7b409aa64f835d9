#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/toolkit/widget.h"

namespace cabinet::tk {

/// Whether the attribute is one of those that place a child in its parent.
bool IsLayoutAttribute(std::string_view name);

/// Places and sizes a widget in a parent of that size, and has it follow the parent accordingly.
/// `attribute` gives the value written for a name, or null. Throws a `DataError` for a bad one.
void ApplyLayout(Widget& widget, Vec2 parentSize, Vec2 naturalSize,
                 const std::function<const std::string*(std::string_view)>& attribute);

}  // namespace cabinet::tk
