/*
 * Reports the opening of the brain screen to analytics, and opens the tip window on request.
 */
#include "lobby/brain/brain_controller.h"

#include "ads/game_analytics.h"
#include "ui/window_manager.h"

namespace cabinet {

void BrainController::OpenHandle() { GameAnalytics::inst().CollectUIEvent("open_brain"); }

void BrainController::ClickTipHandle() { WindowManager::Open(WindowId::BRAIN_TIP); }

}  // namespace cabinet
