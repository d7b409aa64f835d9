/*
 * Fills in `Device` from the environment, the network interfaces, the system's files and calls,
 * and an id kept on disk. The model, and the facts that come from `uname`, keep their earlier
 * values when they can't be read.
 */
#include "platform/host/device.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <cstdlib>
#include <random>

#include "platform/base/files.h"
#include "platform/base/format.h"
#include "platform/base/strings.h"

namespace cabinet::host {
namespace {

SystemLanguage DetectLanguage() {
  // The first variable that is set and not empty decides, even if its locale turns out to be
  // unknown.
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* locale = std::getenv(variable);
    if (locale && *locale) return LanguageFromLocale(locale);
  }
  return SystemLanguage::UNKNOWN;
}

bool HasNetwork() {
  ifaddrs* links = nullptr;
  if (getifaddrs(&links) != 0) return false;
  bool found = false;
  for (const ifaddrs* link = links; link; link = link->ifa_next) {
    // Needs the running flag set and the loopback flag clear; otherwise the loopback link would
    // count as a network on its own.
    found |= (link->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
  }
  freeifaddrs(links);
  return found;
}

std::string InstallId(const std::filesystem::path& file) {
  // A blank file counts as none, so a new id is made and written over it.
  if (const auto stored = ReadFile(file); stored && !Trim(*stored).empty()) {
    return std::string(Trim(*stored));
  }
  std::random_device random;
  // Four 32-bit numbers, each padded to 8 hex digits, give 32 characters.
  const auto id = fmt::format("{:08x}{:08x}{:08x}{:08x}", random(), random(), random(), random());
  // When it cannot be kept, which is logged, it still serves this run.
  static_cast<void>(WriteFile(file, id));
  return id;
}

}  // namespace

void Device::Detect(const std::filesystem::path& dataFolder) {
  language = DetectLanguage();
  reachability =
      HasNetwork() ? NetworkReachability::VIA_LOCAL_NETWORK : NetworkReachability::NOT_REACHABLE;
  uniqueId = InstallId(dataFolder / "install-id");
  if (const auto product = ReadFile("/sys/class/dmi/id/product_name")) model = Trim(*product);
  if (utsname system{}; uname(&system) == 0) {
    name = system.nodename;
    operatingSystem = fmt::format("{} {}", system.sysname, system.release);
    processorType = system.machine;
  }
  processorCount = static_cast<int>(sysconf(_SC_NPROCESSORS_ONLN));
  // The product is formed before the shift turns bytes into megabytes: 4194304 pages of 4096 bytes
  // give 16384.
  memoryMegabytes = static_cast<int>(sysconf(_SC_PHYS_PAGES) * sysconf(_SC_PAGESIZE) >> 20);
}

}  // namespace cabinet::host
