#pragma once

#include <cstdint>
#include <string>

namespace cabinet::Ad {

/// The events that the library reports.
namespace AD_UNIT_EVT {
inline constexpr char REQUEST[] = "ad_request";
inline constexpr char ERROR[] = "ad_error";
inline constexpr char LOADED[] = "ad_loaded";
inline constexpr char SHOWED[] = "ad_showed";
inline constexpr char CLICKED[] = "ad_clicked";
inline constexpr char SCENE_SHOW[] = "ad_scene_show";
inline constexpr char NATIVE_INSERT_TRAP[] = "ad_native_insert_trap";
inline constexpr char THROTTLE[] = "ad_throttle";
inline constexpr char CLOSE[] = "ad_close";
inline constexpr char CHECK[] = "ad_check";
}  // namespace AD_UNIT_EVT

/// One report to the host's analytics. The defaults stand for "none".
struct AdRecord {
  std::string strEvent;
  /// The network's name.
  std::string source;
  std::string unit;
  std::string reason;
  double loadSec = -1;
  std::int64_t game = -1;
  std::int64_t fcnt = 0;
  std::int64_t ftotal = 0;
  std::string scene;
  std::string group;
};

}  // namespace cabinet::Ad
