/*
 * Fits the quad to the camera at every update, and changes its material when the theme does. The
 * first material comes from `OnStart`, since the listener hears only of later changes and is held
 * only while the component is enabled.
 */
#include "ui/theme/common_game_bg_behaviour.h"

#include "core/asset_manager.h"
#include "core/camera_manager.h"
#include "platform/engine/renderer.h"
#include "platform/host/screen.h"
#include "progress/char_model.h"

namespace cabinet {
namespace {

const OrderedMap<GameTheme, std::string> DIC_GAME_BG_MAT{
    {GameTheme::NORMAL, "Materials/Common/CommonGameBgMat"},
    {GameTheme::NIGHT, "Materials/Common/CommonGameBgMat_NIGHT"}};

}  // namespace

void CommonGameBgBehaviour::OnStart() { Refresh(); }

void CommonGameBgBehaviour::OnUpdate(float) {
  if (const CameraManager* cameras = CameraManager::inst()) {
    const Vec2 screen = host::Screen::inst().size;
    // The orthographic size is half the height of the view. With a size of 5 on a screen of 1080
    // by 1920, the quad becomes 10 high and 0.5625 * 10 = 5.625 wide. `screen` is a `Vec2` so that
    // the division keeps its fraction.
    const float height = 2 * cameras->mainCamera->GetOrthographicSize();
    GetObject()->SetScale({screen.x / screen.y * height, height, 1});
  }
}

void CommonGameBgBehaviour::OnEnable() {
  CharModel::inst().AddListener(CharEvent::GAME_THEME_CHANGE,
                                {this, &CommonGameBgBehaviour::Refresh});
}

void CommonGameBgBehaviour::OnDisable() { CharModel::inst().RemoveListeners(this); }

void CommonGameBgBehaviour::Refresh() {
  const std::string* path = DIC_GAME_BG_MAT.Find(CharModel::inst().gameTheme());
  // A theme without an entry, such as `CHRISTMAS`, takes the normal material, so `path` is not
  // null below.
  if (!path) path = DIC_GAME_BG_MAT.Find(GameTheme::NORMAL);
  const auto material = AssetManager::Load<engine::Material>(*path);
  auto* quad = GetObject()->GetComponent<engine::Renderer>();
  if (material && quad) quad->SetMaterial(*material);
}

}  // namespace cabinet
