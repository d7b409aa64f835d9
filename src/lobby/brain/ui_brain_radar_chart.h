#pragma once

#include "UI/Brain/UIBrainRadarChartBase.h"

namespace cabinet::UI::Brain {

/// The five attributes as a radar chart.
class UIBrainRadarChart : public UIBrainRadarChartBase {
 public:
  static constexpr Color SELF_RADAR_CHART_COLOR = Color::Rgb(0xC597E7);

  /// Draws the player's values, now and whenever they change.
  void Init();

 protected:
  void OnDispose() override;

 private:
  void RefreshSelfBrainRadarChart();
};

}  // namespace cabinet::UI::Brain
