#pragma once

#include <string>
#include <vector>

#include "platform/base/delegate.h"
#include "platform/base/singleton.h"

namespace cabinet::host {

/// Opens web, mail and store links. Until `opener` is set they are only noted.
struct Links : Singleton<Links> {
  void Open(const std::string& url) {
    opened.push_back(url);
    opener(url);
  }

  std::vector<std::string> opened;
  Delegate<void(const std::string&)> opener;
};

/// Hands the link to the desktop as one argument, with no shell in between. Text that does not
/// begin with a scheme is refused. A failure is logged.
void OpenOnDesktop(const std::string& url);

}  // namespace cabinet::host
