#pragma once

#include "platform/engine/component.h"

namespace cabinet::colorfill {

/// The colour-fill editor's scene: loads the package, and opens the editor.
class ColorFillEditor final : public engine::Component {
 public:
  static constexpr int PRELOAD_COUNT = 1;

 private:
  void OnStart() override;
  void OnLoadComplete();
  void ShowMainWindow();

  int loadCount = 0;
};

}  // namespace cabinet::colorfill
