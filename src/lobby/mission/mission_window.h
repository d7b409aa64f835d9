#pragma once

#include <vector>

#include "ui/window_extend.h"

namespace cabinet {
namespace UI::Mission {
class UIMissionFrame;
class UIMissionRender;
}  // namespace UI::Mission

struct MissionData;

/// Lists the missions, to claim one stage or all that are reached. It shows a change in the frame
/// after it.
class MissionWindow : public WindowExtend {
 public:
  MissionWindow() { modal = true; }

 protected:
  void OnInit() override;
  void OnUpdate() override;

 private:
  void RefreshMissionInfo();
  void RenderMission(int index, UI::Mission::UIMissionRender* item);

  UI::Mission::UIMissionFrame* _frmMission = nullptr;
  std::vector<const MissionData*> _lstShowMissionData;
  bool _needRefreshMissionInfo = false;
};

}  // namespace cabinet
