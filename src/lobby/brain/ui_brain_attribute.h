#pragma once

#include "UI/Brain/UIBrainAttributeBase.h"

namespace cabinet::UI::Brain {

/// The five attributes as a list, each with its value and its "top N %".
class UIBrainAttribute : public UIBrainAttributeBase {
 public:
  /// Fills the list, now and whenever a value changes.
  void Init();

 protected:
  void OnDispose() override;

 private:
  void Refresh();
};

}  // namespace cabinet::UI::Brain
