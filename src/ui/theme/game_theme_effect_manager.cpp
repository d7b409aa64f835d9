/*
 * Keeps at most one theme effect in the scene. A change of theme first drops the old effect and
 * then asks for the new one, whose load may end after yet another change. `_generation` settles
 * that: each drop raises it, and a load is placed only if the number it began with still holds.
 */
#include "ui/theme/game_theme_effect_manager.h"

#include "core/asset_manager.h"
#include "core/engine_define.h"
#include "core/message.h"
#include "platform/engine/camera.h"
#include "platform/engine/renderer.h"
#include "progress/char_model.h"

namespace cabinet {
namespace {

constexpr int EFFECT_SORTING_ORDER = 2001;

const OrderedMap<GameTheme, std::string> DIC_EFFECT_PATH{
    {GameTheme::CHRISTMAS, "Prefabs/FX/snow_FX"}};

}  // namespace

void GameThemeEffectManager::OnStart() {
  ShowThemeEffect();
  Message::AddListener(MsgType::SHOW_GAME_THEME_EFFECT, {this, [this] { SetEffectActive(true); }});
  Message::AddListener(MsgType::HIDE_GAME_THEME_EFFECT, {this, [this] { SetEffectActive(false); }});
  CharModel::inst().AddListener(CharEvent::GAME_THEME_CHANGE,
                                {this, &GameThemeEffectManager::ShowThemeEffect});
}

void GameThemeEffectManager::OnDestroy() {
  Message::RemoveListeners(this);
  CharModel::inst().RemoveListeners(this);
  // This also makes a load that is still under way out of date.
  DropEffect();
}

void GameThemeEffectManager::ShowThemeEffect() {
  DropEffect();
  const std::string* path = DIC_EFFECT_PATH.Find(CharModel::inst().gameTheme());
  if (!path) return;
  // `wanted` is copied when the load begins. If that is 1 and the theme changes away and back, the
  // counter reaches 3: the first load is ignored and the one that holds 3 is placed.
  const auto place = [this, wanted = _generation](engine::Asset<engine::ObjectTemplate> effect) {
    if (effect && wanted == _generation) PlaceEffect(*effect);
  };
  AssetManager::LoadResource<engine::ObjectTemplate>(*path, {this, place}, true);
}

void GameThemeEffectManager::PlaceEffect(const engine::ObjectTemplate& effect) {
  _goEffect = effect.Instantiate();
  _goEffect->SetPosition(engine::Camera::Stage()->GetObject()->GetPosition());
  _goEffect->SetLayer(LayerDefine::UI);
  // A template can hold several renderers, and one left out would keep its own sorting order.
  for (auto* renderer : _goEffect->GetComponentsInChildren<engine::Renderer>()) {
    renderer->SetSortingOrder(EFFECT_SORTING_ORDER);
  }
}

void GameThemeEffectManager::SetEffectActive(bool active) {
  if (_goEffect) _goEffect->SetActive(active);
}

void GameThemeEffectManager::DropEffect() {
  ++_generation;
  // The pointer is emptied before the disposal, so `SetEffectActive` and a second drop find
  // nothing to act on.
  if (_goEffect) std::exchange(_goEffect, nullptr)->Dispose();
}

}  // namespace cabinet
