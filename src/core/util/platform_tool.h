#pragma once

namespace cabinet::PlatformTool {

inline constexpr bool isIOS = false;
inline constexpr bool isAndroid = true;
/// Whether the screen has a notch.
inline constexpr bool hasBangs = false;
inline constexpr float BANGS_HEIGHT = 60;

/// The height for an "imgBangs" spacer on this device.
constexpr float BangsHeight() { return hasBangs ? BANGS_HEIGHT : 0; }

}  // namespace cabinet::PlatformTool
