#include "ads/ad_trader.h"

namespace cabinet {

bool ADTrader::IsAvaiable(std::string_view) const { return true; }

void ADTrader::Show(std::string_view, const DelegateDef::calleeBool2Void& calleeVideoClose) {
  calleeVideoClose(true);
}

void ADTrader::Load(std::string_view) {}
void ADTrader::HideByChartBoost(std::string_view) {}
void ADTrader::AdjustPostionByChartBoost(std::string_view) {}

}  // namespace cabinet
