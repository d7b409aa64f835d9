#pragma once

#include "core/single_component.h"

namespace cabinet {

/// Gives the toolkit the app's markup, sounds and wait pane, and keeps it in step with the player's
/// sound switches and theme.
class UiToolkitInit final : public SingleComponent<UiToolkitInit> {
 public:
  static constexpr char OBJECT_NAME[] = "UiToolkitInit";

 private:
  void OnFirstCreate() override;
  void OnStart() override;
};

}  // namespace cabinet
