/*
 * Lets the endurance tests choose their size and seeds through the environment, limits how long a
 * case may run, and opens the shipped levels once for all callers.
 */
#include "endurance/endurance.h"

#include <sys/time.h>

#include <csignal>
#include <cstdlib>
#include <iostream>

#include "platform/base/strings.h"
#include "platform/engine/resources.h"

namespace cabinet::endurance {
namespace {

constexpr int HANG_SECONDS = 60;

std::string_view Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

}  // namespace

int ShortOrLong(int inShortForm, int inLongForm) {
  return Environment("CABINET_ENDURANCE") == "long" ? inLongForm : inShortForm;
}

std::uint64_t SeedOf(int number) {
  // An unset CABINET_SEED counts as 0. With CABINET_SEED=3, case 7 gets 3000007, so case numbers
  // below a million keep the seeds apart.
  return ParseNumber<std::uint64_t>(Environment("CABINET_SEED")).value_or(0) * 1'000'000 + number;
}

void BeginCase(std::string_view what) {
  std::cout << what << std::endl;
  // The address sanitizer answers this signal with the stack of the loop that is stuck.
  std::signal(SIGPROF, [](int) { std::raise(SIGFPE); });
  // Each call replaces the running timer, so the minute starts anew.
  const itimerval limit{.it_value = {.tv_sec = HANG_SECONDS}};
  setitimer(ITIMER_PROF, &limit, nullptr);
}

const levels::Shelf& Shipped() {
  static const levels::Shelf shelf(engine::Resources().Root());
  return shelf;
}

}  // namespace cabinet::endurance
