#pragma once

#include "platform/engine/object_template.h"

namespace cabinet {

/// The object templates that the games share, as "Prefabs/GlobalAssets" names them.
class GlobalAssets final : public engine::Component {
 public:
  /// Does nothing once it has succeeded.
  static void Load();
  /// Null until then.
  static const GlobalAssets* inst();

  /// A quad for a `CommonGameBgBehaviour`.
  engine::Asset<engine::ObjectTemplate> gameBgPrefab;
  /// An object with a `UIPanel` that shows the guide's hand.
  engine::Asset<engine::ObjectTemplate> guideFinger;

 private:
  void Read(const engine::Properties& properties) override;
};

}  // namespace cabinet
