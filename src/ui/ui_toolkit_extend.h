#pragma once

#include <cstdint>

#include "platform/base/color.h"

namespace cabinet::UiToolkitExtend {

/// Colours an image, a text field or a graph with 0xRRGGBB.
void SetColor(auto* element, std::uint32_t color) { element->SetColor(Color::Rgb(color)); }

}  // namespace cabinet::UiToolkitExtend
