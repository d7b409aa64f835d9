#pragma once

#include "core/single_component.h"

namespace cabinet {

/// Sets the app up once for each launch, and passes on the keys, pausing and quitting.
class GameInit final : public SingleComponent<GameInit> {
 public:
  static constexpr char OBJECT_NAME[] = "GameInit";

 private:
  void OnFirstCreate() override;
  void OnStart() override;
  void OnUpdate(float seconds) override;
  void OnPause(bool paused) override;
  void OnQuit() override;
};

}  // namespace cabinet
