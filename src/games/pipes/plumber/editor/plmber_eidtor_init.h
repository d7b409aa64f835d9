#pragma once

#include "platform/engine/component.h"

namespace cabinet::UI::Plumber {
class UIPlumberEditorFrame;
}

namespace cabinet::plumber {

/// The component of the scene "PlumberEditor". It shows the editor's screen and hands it the keys.
class PlmberEidtorInit : public engine::Component {
 private:
  void OnStart() override;
  void OnUpdate(float seconds) override;
  void OnDestroy() override;

  Handle<UI::Plumber::UIPlumberEditorFrame> _frame;
};

}  // namespace cabinet::plumber
