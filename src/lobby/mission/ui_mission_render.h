#pragma once

#include "UI/Mission/UIMissionRenderBase.h"

namespace cabinet {
struct MissionData;
}

namespace cabinet::UI::Mission {

/// One mission at its current stage, or at its last when all are claimed. Its button claims the
/// stage, or plays a video for a mission that counts those.
class UIMissionRender : public UIMissionRenderBase {
 public:
  const MissionData* missionData() const { return _missionData; }
  /// One of `MissionModel`'s. The item hides without a mission, or without a record of it.
  void SetMissionData(const MissionData* missionData);

 protected:
  void ConstructFromResource() override;

 private:
  void ShowButton();
  void OnRewardBtnClick();

  const MissionData* _missionData = nullptr;
};

}  // namespace cabinet::UI::Mission
