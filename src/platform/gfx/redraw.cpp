/*
 * Holds one flag for the whole program, which requests set and taking clears.
 */
#include "platform/gfx/redraw.h"

#include <utility>

#include "platform/base/singleton.h"

namespace cabinet::gfx {
namespace {

struct Redraw {
  // True at first, so the first frame is drawn.
  bool requested = true;
};

}  // namespace

void RequestRedraw() { Instance<Redraw>().requested = true; }

bool TakeRedrawRequest() { return std::exchange(Instance<Redraw>().requested, false); }

}  // namespace cabinet::gfx
