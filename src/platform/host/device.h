#pragma once

#include <filesystem>
#include <string>

#include "platform/base/delegate.h"
#include "platform/base/singleton.h"
#include "platform/host/system_language.h"

namespace cabinet::host {

enum class NetworkReachability { NOT_REACHABLE, VIA_CARRIER_DATA, VIA_LOCAL_NETWORK };
enum class DeviceType { UNKNOWN, HANDHELD, DESKTOP };

/// Facts about the machine. They describe a made-up one until `Detect` is called, and a test sets
/// whichever it needs.
struct Device : Singleton<Device> {
  /// Reads the real machine's facts. The unique id is a random one, kept in the data folder.
  void Detect(const std::filesystem::path& dataFolder);

  void Vibrate(int milliseconds) const { vibrator(milliseconds); }

  SystemLanguage language = SystemLanguage::ENGLISH;
  NetworkReachability reachability = NetworkReachability::VIA_LOCAL_NETWORK;
  DeviceType type = DeviceType::DESKTOP;
  std::string model = "n/a";
  std::string name = "n/a";
  std::string uniqueId = "00000000000000000000000000000000";
  std::string operatingSystem = "Linux";
  std::string processorType = "n/a";
  int processorCount = 1;
  int memoryMegabytes = 0;

  /// Everything is drawn by the processor.
  struct Graphics {
    std::string name = "Software renderer";
    std::string type = "Software";
    std::string vendor = "n/a";
    int id = 0, vendorId = 0, memoryMegabytes = 0;
  } graphics;

  /// A desktop has none.
  Delegate<void(int milliseconds)> vibrator;
};

}  // namespace cabinet::host
