#include "levels/play.h"

#include "driver/driver.h"
#include "levels/shelf.h"
#include "platform/engine/resources.h"

namespace cabinet::levels {

void Solve(Driver& driver) {
  const GameSltInfo selection = GameSltInfo::inst();
  Require(selection.num > 0, "no level is open");
  const Level level = Shelf(engine::Resources::inst().Root()).ReadLevel(selection);
  KitOf(level.name).Play(level, driver);
}

}  // namespace cabinet::levels
