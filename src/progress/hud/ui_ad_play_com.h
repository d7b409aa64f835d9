#pragma once

#include "UI/Common/UIAdPlayComBase.h"

namespace cabinet::UI::Common {

/// The play screens' button that earns coins for a video. It counts today's videos down, but
/// refuses none.
class UIAdPlayCom : public UIAdPlayComBase {
 protected:
  void ConstructFromResource() override;
  void OnDispose() override;

 private:
  void OnFirstShown();
  void Refresh();
};

}  // namespace cabinet::UI::Common
