/*
 * Draws the player's attributes as a polygon and spokes. RadarShape works out the geometry from
 * the values and the model's upper limit, and the drawing function only passes it on to the skin's
 * parts, at Init and on each BRAIN_VALUE_UPDATE. While the chart exists it also changes the
 * anti-aliasing of the whole screen.
 */
#include "lobby/brain/ui_brain_radar_chart.h"

#include "UI/Brain/UIRadarChart.h"
#include "UI/Common/UINoFillPolygon.h"
#include "core/global_data.h"
#include "lobby/brain/radar_shape.h"
#include "platform/host/screen.h"

namespace cabinet::UI::Brain {
namespace {

constexpr int ANTI_ALIASING_SAMPLES = 2;

void DrawBrainRadarChart(UIRadarChart& chart, const BrainValues& values, Color color) {
  const RadarShape shape(values, BrainModel::inst().currBrainValueUpperLimit());
  // The order must match RadarShape::AXES, since one index picks the line, its spoke and its
  // angle.
  const std::array lines{chart.frmLine0, chart.frmLine1, chart.frmLine2, chart.frmLine3,
                         chart.frmLine4};
  for (int axis = 0; axis < std::ssize(lines); ++axis) {
    lines[axis]->SetVisible(shape.spokes[axis] > 0);
    lines[axis]->SetWidth(shape.spokes[axis]);
    lines[axis]->SetRotation(RadarShape::AxisDegrees(axis));
    lines[axis]->SetColor(color);
  }
  chart.frmShape->SetVisible(!shape.outline.empty());
  // With no outline nothing new is drawn, so hiding the shape above is what removes an earlier
  // polygon from view.
  if (!shape.outline.empty()) chart.frmShape->DrawPolygon(shape.outline, color);
}

}  // namespace

void UIBrainRadarChart::Init() {
  RefreshSelfBrainRadarChart();
  BrainModel::inst().AddListener(BrainEvent::BRAIN_VALUE_UPDATE,
                                 {this, &UIBrainRadarChart::RefreshSelfBrainRadarChart});
  host::Screen::inst().antiAliasing = ANTI_ALIASING_SAMPLES;
}

void UIBrainRadarChart::OnDispose() {
  BrainModel::inst().RemoveListeners(this);
  // The setting belongs to the whole screen, so it has to be put back for the other windows.
  host::Screen::inst().antiAliasing = GlobalData::ANTI_ALIASING;
  UIBrainRadarChartBase::OnDispose();
}

void UIBrainRadarChart::RefreshSelfBrainRadarChart() {
  DrawBrainRadarChart(*frmSelfRadarChart, BrainModel::inst().dicBrainValue(),
                      SELF_RADAR_CHART_COLOR);
}

}  // namespace cabinet::UI::Brain
