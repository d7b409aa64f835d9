/*
 * Checks that a link begins with a lower-case scheme and passes it to `xdg-open` in a child
 * process, which a detached thread waits for so that no zombie is left.
 */
#include "platform/host/links.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <thread>

#include "platform/base/log.h"

namespace cabinet::host {

void OpenOnDesktop(const std::string& url) {
  // "mailto:a" stops at the colon and passes; "-x" stops at 0 and is refused, so it can't pass for
  // an option.
  const std::size_t schemeEnd = url.find_first_not_of("abcdefghijklmnopqrstuvwxyz");
  if (schemeEnd == 0 || schemeEnd == url.npos || url[schemeEnd] != ':') {
    return Log::Error("@Links won't open \"{}\": not a link", url);
  }
  std::string program = "xdg-open", argument = url;
  char* const arguments[] = {program.data(), argument.data(), nullptr};
  pid_t child = 0;
  if (const int error = posix_spawnp(&child, arguments[0], nullptr, nullptr, arguments, environ)) {
    return Log::Error("@Links can't start {} for {}: {}", program, url, std::strerror(error));
  }
  // The opener may last as long as the browser does.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
}

}  // namespace cabinet::host
