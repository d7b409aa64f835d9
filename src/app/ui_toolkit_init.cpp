/*
 * Configures the toolkit once and then follows the app's state through listeners. Mute changes
 * reach the toolkit's own sound switch and theme changes reach the palette, while the click sound
 * is loaded later, over several frames.
 */
#include "app/ui_toolkit_init.h"

#include "core/asset_manager.h"
#include "core/sound_tool.h"
#include "platform/gfx/palette.h"
#include "platform/toolkit/config.h"
#include "progress/char_model.h"

namespace cabinet {
namespace {

constexpr char BUTTON_SOUND[] = "Sound/button_click";
constexpr char MODAL_WAIT_PANE[] = "ui://Preload/ModalWaitingFrame";

/// Adds "[br]", a line break.
class MyUBBParser final : public tk::MarkupParser {
 public:
  MyUBBParser() {
    // Only the opening tag yields text, its name in angle brackets; the closing tag yields an
    // empty string.
    handlers["br"] = [](std::string_view tagName, bool end, std::string_view) {
      return end ? std::string() : fmt::format("<{}>", tagName);
    };
  }
};

/// The toolkit has a switch of its own, so this goes past the `SoundTool`'s.
void PlayInterfaceSound(const std::string& path) {
  if (const auto clip = AssetManager::Load<host::AudioClip>(path)) {
    host::Audio::inst().PlayEffect(*clip);
  }
}

void FollowMute() { tk::Config::inst().soundEnabled = !SoundTool::inst().IsMute(); }

void FollowTheme() { gfx::Palette::inst().SelectTheme(EnumName(CharModel::inst().gameTheme())); }

}  // namespace

void UiToolkitInit::OnFirstCreate() {
  SoundTool::inst().AddListener(SoundEvent::MUTE_UPDATE, FollowMute);
  CharModel::inst().AddListener(CharEvent::GAME_THEME_CHANGE, FollowTheme);
  // The listener hears only later changes, so the current theme is applied once by hand.
  FollowTheme();

  tk::Config& config = tk::Config::inst();
  config.markupParser = std::make_unique<MyUBBParser>();
  config.bringWindowToFrontOnClick = false;
  config.modalWaitPane = MODAL_WAIT_PANE;
  config.playSound = PlayInterfaceSound;
}

void UiToolkitInit::OnStart() {
  // Runs in a later frame, because the load is asynchronous. A clip that failed to load arrives as
  // null and leaves buttonSound as it was.
  const auto adopt = [](const SoundClip& clip) {
    if (clip) tk::Config::inst().buttonSound = clip->name;
  };
  AssetManager::LoadResource<host::AudioClip>(BUTTON_SOUND, adopt, true);
}

}  // namespace cabinet
