/*
 * Plays the opening animation with a particle effect shortly after, and opens the brain rank list
 * once the window closes. The close button and the next button share one path, which plays the
 * closing animation before Close.
 */
#include "progress/dialogs/game_mode_all_pass_window.h"

#include "UI/Lobby/UIGameModeAllPassFrame.h"
#include "core/asset_manager.h"
#include "core/time_manager.h"
#include "core/util/particle_system_tool.h"
#include "platform/engine/object_template.h"
#include "platform/toolkit/object_view.h"
#include "ui/window_manager.h"

namespace cabinet {
namespace {

constexpr float EFFECT_DELAY = 0.3f;

}  // namespace

void GameModeAllPassWindow::OnInit() {
  WindowExtend::OnInit();
  _frmAllPass = Skin<UI::Lobby::UIGameModeAllPassFrame>();
  _frmAllPass->btnNext->onClick.Add({this, &GameModeAllPassWindow::OnCloseBtnClick});
  _frmAllPass->t0->Play();
  TimeManager::Add(EFFECT_DELAY, {this, &GameModeAllPassWindow::ShowEffect}, false, this);
}

void GameModeAllPassWindow::ShowEffect() {
  const auto effect = AssetManager::Load<engine::ObjectTemplate>(ALL_PASS_EFFECT_PREFAB);
  // The celebration goes on without the effect if it cannot be loaded.
  if (!effect) return;
  auto* holder = _frmAllPass->AddChild(New<tk::ObjectView>(effect->Instantiate()));
  holder->SetPosition(_frmAllPass->Size() / 2.f);
  const float seconds = ParticleSystemTool::GetParticleSystemTime(holder->GetObject());
  // An endless effect has no moment to be removed at, so it stays with the frame.
  if (seconds == ParticleSystemTool::ENDLESS) return;
  TimeManager::Add(seconds, {holder, &tk::ObjectView::Dispose}, false, this);
}

void GameModeAllPassWindow::OnCloseBtnClick() {
  // Keeps a second click from starting the closing animation again.
  _frmAllPass->SetTouchable(false);
  _frmAllPass->t0->Stop();
  _frmAllPass->t1->Play({this, &GameModeAllPassWindow::Close});
}

// Overridden so that closing by way of this method also leads on to the rank list.
void GameModeAllPassWindow::Close() {
  WindowExtend::Close();
  WindowManager::Open(WindowId::BRAIN_RANK);
}

void GameModeAllPassWindow::OnDispose() {
  WindowExtend::OnDispose();
  engine::Resources::inst().UnloadUnused();
}

}  // namespace cabinet
