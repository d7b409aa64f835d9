#pragma once

#include <string>

#include "platform/engine/component.h"
#include "platform/toolkit/component.h"

namespace cabinet {

/// Shows a package's component in front of the open windows, centred on the place where the main
/// camera sees this object. In a template: `<UIPanel url="ui://Common/CommonGuideFrame"/>`.
class UIPanel final : public engine::Component {
 public:
  /// Null when the address is wrong.
  tk::Component* ui() const { return _ui; }

 private:
  void Read(const engine::Properties& properties) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnUpdate(float seconds) override;
  void OnDisable() override;
  void OnDestroy() override;

  std::string _url;
  Handle<tk::Component> _ui;
};

}  // namespace cabinet
