/*
 * Keeps a packaged UI component over a scene object: made on creation, shown and placed while
 * enabled, placed anew on each update, and disposed at the end.
 */
#include "ui/ui_panel.h"

#include "platform/engine/camera.h"
#include "platform/engine/properties.h"
#include "platform/toolkit/packages.h"
#include "platform/toolkit/stage.h"

namespace cabinet {

void UIPanel::Read(const engine::Properties& properties) { properties.Read("url", _url); }

void UIPanel::OnCreate() {
  _ui = tk::Packages::inst().CreateObject(_url);
  if (_ui) _ui->SetTouchable(false);
}

void UIPanel::OnEnable() {
  if (_ui) tk::Root::inst().AddChild(_ui.Get());
  OnUpdate(0);
}

void UIPanel::OnUpdate(float) {
  if (!_ui) return;
  const tk::Stage& stage = tk::Stage::inst();
  const Vec2 point = engine::Camera::Main()->WorldToScreenPoint(GetObject()->GetWorldPosition());
  // Screen points count up from the bottom, the stage down from the top: at a height of 720, y 200
  // becomes 520.
  _ui->SetCenter(stage.FromScreen({point.x, static_cast<float>(stage.ScreenSize().y) - point.y}));
}

void UIPanel::OnDisable() {
  if (_ui) _ui->RemoveFromParent();
}

void UIPanel::OnDestroy() {
  if (_ui) _ui->Dispose();
}

}  // namespace cabinet
