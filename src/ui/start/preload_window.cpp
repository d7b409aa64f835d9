/*
 * Loads the packages, moves on to the lobby and stays in front of it until one of two signals ends
 * the splash. The listeners are added before the loads begin, so that a lobby or services that
 * come up early are not missed. Both signals lead to `Finish`, one through a timer and the other
 * through a routine.
 */
#include "ui/start/preload_window.h"

#include "core/core.h"
#include "core/message.h"
#include "platform/gfx/text.h"
#include "platform/toolkit/timers.h"
#include "progress/lobby_utils.h"
#include "ui/ui_package_name.h"
#include "ui/ui_tool.h"

namespace cabinet {
namespace {

constexpr const char* PRELOADED[] = {UIPackageName::COMMON, UIPackageName::LOBBY};
// Taken from the array, so that a package added there is also waited for.
constexpr int PRELOAD_COUNT = std::size(PRELOADED);
constexpr float SECONDS_OVER_LOBBY = 10;
constexpr float SECONDS_AFTER_SERVICES = 1;
constexpr float SECONDS_BEFORE_FONTS = 0.5f;

/// The language list needs every script's font, and opening them all then would drop a frame.
void OpenFonts() { gfx::Text::Layout({{"Я ع ก 简"}}, {}, {}); }

}  // namespace

void PreloadWindow::OnInit() {
  WindowExtend::OnInit();
  Message::AddListener(MsgType::LOBBY_SHOW, {this, &PreloadWindow::OnLobbyShow});
  Message::AddListener(MsgType::THIRD_INITILIZED, {this, &PreloadWindow::OnThirdInitilized});
  tk::Timers::inst().Add(SECONDS_BEFORE_FONTS, 1, {this, OpenFonts});
  for (const char* package : PRELOADED) {
    UITool::LoadUIPackage(package, {this, &PreloadWindow::OnPackageLoaded});
  }
}

void PreloadWindow::OnPackageLoaded() {
  // The packages may arrive in any order. The test for equality lets just the last one through:
  // with two packages, the second call goes to the lobby.
  if (++_loadCount == PRELOAD_COUNT) LobbyUtils::GoToLobby();
}

void PreloadWindow::OnLobbyShow() {
  // The lobby has just been shown and could cover the splash.
  BringToFront();
  tk::Timers::inst().Add(SECONDS_OVER_LOBBY, 1, {this, &PreloadWindow::Finish});
}

void PreloadWindow::OnThirdInitilized() { Core::inst().StartRoutine(FinishSoon()); }

engine::Routine PreloadWindow::FinishSoon() {
  co_await engine::WaitSeconds(SECONDS_AFTER_SERVICES);
  Finish();
}

void PreloadWindow::Finish() {
  // Closed before the message, because its listeners may open a window or enter a game, which
  // should not come up beneath the splash.
  Close();
  Message::Send(MsgType::PRELOAD_FINISH);
}

}  // namespace cabinet
