#include "app/window_table.h"

#include "ui/ui_package_name.h"
#include "ui/win_tool.h"

// Start-up and dialogs
#include "UI/Common/CommonBinder.h"
#include "UI/Common/UIAdBreakFrame.h"
#include "UI/Common/UIAskWindow.h"
#include "UI/Common/UIConfirmWindow.h"
#include "UI/Common/UIContactUsFrame.h"
#include "UI/Common/UILangueWindow.h"
#include "UI/Common/UIRateUsFrame.h"
#include "UI/Common/UIScoreWindow.h"
#include "UI/Common/UISettingWindow.h"
#include "UI/Preload/PreloadBinder.h"
#include "UI/Preload/UIPreloadFrame.h"
#include "ui/dialogs/ad_break_window.h"
#include "ui/dialogs/ask_window.h"
#include "ui/dialogs/confirm_window.h"
#include "ui/dialogs/contact_us_window.h"
#include "ui/dialogs/langue_window.h"
#include "ui/dialogs/rate_us_window.h"
#include "ui/dialogs/score_window.h"
#include "ui/dialogs/setting_window.h"
#include "ui/start/preload_window.h"

// Progress

// Lobby

// Lines

// Sudoku

// Colour fill

// Pipes

// Mazes

// Shapes

namespace cabinet::WinTool {
namespace {

using enum WindowId;

void RegisterDialogs() {
  using namespace UI::Common;
  InitWindowPackage(UI::Preload::PreloadBinder::BindAll, UIPackageName::PRELOAD,
                    {Window<PreloadWindow, UI::Preload::UIPreloadFrame>(PRELOAD)});
  InitWindowPackage(CommonBinder::BindAll, UIPackageName::COMMON,
                    {
                        Window<AskWindow, UIAskWindow>(ASK, "Clear the board and start over?"),
                        Window<ScoreWindow, UIScoreWindow>(SCORE, false),
                        Window<ConfirmWindow, UIConfirmWindow>(CONFIRM, "Well done!", Action()),
                        Window<SettingWindow, UISettingWindow>(SETTING),
                        Window<LangueWindow, UILangueWindow>(LANGUE),
                        Window<AdBreakWindow, UIAdBreakFrame>(AD_BREAK, "scn_insert_settle"),
                        Window<RateUsWindow, UIRateUsFrame>(RATE_US, false),
                        Window<ContactUsWindow, UIContactUsFrame>(CONTACT_US),
                    });
}

void RegisterProgress() {}

void RegisterLobby() {}

void RegisterLines() {}

void RegisterSudoku() {}

void RegisterColourFill() {}

void RegisterPipes() {}

void RegisterMazes() {}

void RegisterShapes() {}

}  // namespace

void RegisteWindows() {
  struct Registration {
    bool isRegiste = false;
  };
  if (std::exchange(Instance<Registration>().isRegiste, true)) return;
  RegisterDialogs();
  RegisterProgress();
  RegisterLobby();
  RegisterLines();
  RegisterSudoku();
  RegisterColourFill();
  RegisterPipes();
  RegisterMazes();
  RegisterShapes();
}

}  // namespace cabinet::WinTool
