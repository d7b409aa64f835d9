#include "platform/base/singleton.h"

#include <vector>

#include "platform/base/object.h"

namespace cabinet {
namespace {

std::vector<void (*)()>& TearDowns() {
  static std::vector<void (*)()> tearDowns;
  return tearDowns;
}

}  // namespace

void detail::AddTearDown(void (*tearDown)()) { TearDowns().push_back(tearDown); }

void TearDownAll() {
  objects::FreeAll();
  // A destructor may bring an instance back; it joins the list and goes in its turn.
  while (!TearDowns().empty()) {
    auto* tearDown = TearDowns().back();
    TearDowns().pop_back();
    tearDown();
    objects::FreeAll();
  }
}

}  // namespace cabinet
