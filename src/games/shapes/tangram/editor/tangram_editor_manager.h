#pragma once

#include "platform/engine/component.h"

namespace cabinet::tangram {

/// The tangram editor's scene.
class TangramEditorManager final : public engine::Component {
 private:
  void OnStart() override;
  void OnDestroy() override;
};

}  // namespace cabinet::tangram
