#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/base/log.h"

namespace cabinet::test {

/// Collects what is logged while it lives.
class LogCapture : public Tracked {
 public:
  LogCapture() { Log::AddListener({this, &LogCapture::OnEntry}); }

  bool Mentions(std::string_view text) const {
    return std::ranges::any_of(lines, [&](auto& line) { return line.find(text) != line.npos; });
  }

  std::vector<std::string> lines;
  /// The warnings and errors among them.
  std::vector<std::string> problems;

 private:
  void OnEntry(const LogEntry& entry) {
    lines.push_back(entry.message);
    if (entry.type != LogType::INFO) problems.push_back(entry.message);
  }
};

}  // namespace cabinet::test
