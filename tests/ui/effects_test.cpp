/*
 * Checks the visual effects: theme backgrounds and snow, objects shared by all games, a text
 * filter, and the lifetime of particle effects. Theme tests change the player's theme and then
 * look at rendered pixels or scene objects. Particle tests build small prefabs from XML and let
 * the driver's clock run, using handles that turn false once their object is gone. Problems that a
 * test provokes on purpose are taken out of the log as they are checked.
 */
#include <gmock/gmock.h>

#include "core/global_assets.h"
#include "core/message.h"
#include "core/util/particle_system_tool.h"
#include "platform/base/files.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/scenes.h"
#include "platform/gfx/picture.h"
#include "platform/toolkit/root.h"
#include "platform/tween/tween.h"
#include "progress/char_model.h"
#include "support/app_test.h"
#include "support/temp_folder.h"
#include "ui/particles/ui_particle_tool.h"
#include "ui/theme/common_game_bg_behaviour.h"
#include "ui/theme/text_blend_texture_filter.h"
#include "ui/ui_panel.h"
#include "ui/window_manager.h"

namespace cabinet {
namespace {

using enum GameTheme;
using engine::ParticleSystem;
using testing::ElementsAre;

class EffectsTest : public test::AppTest {
 protected:
  EffectsTest() { Launch(); }

  // The shift drops the alpha byte, which leaves 0xRRGGBB to compare with.
  std::uint32_t RgbAt(IVec2 point) { return driver->Render().At(point).Pack() >> 8; }

  int CountSnow() {
    // Theme changes and messages get a few frames to take effect before the snow is counted.
    driver->Step(4);
    return std::ranges::count_if(engine::Scenes::inst().Roots(), [](auto* object) {
      return object->name == "Snow" && object->IsActive();
    });
  }

  engine::Asset<engine::ObjectTemplate> Prefab(std::string_view contents) {
    const auto file = _folder.Path() / "effect.xml";
    EXPECT_TRUE(WriteFile(file, Format("<object name='fx'>{}</object>", contents)));
    return engine::ObjectTemplate::Read("effect", file);
  }

  CharModel& Player() { return CharModel::inst(); }

 private:
  TempFolder _folder;
};

TEST_F(EffectsTest, OpenScreensChangeThemeAtOnce) {
  WindowManager::Open(WindowId::SETTING);
  // Both points lie at the left edge, one halfway down and one near the bottom, where a theme with
  // art must differ from its sky colour.
  constexpr IVec2 SKY{4, 500}, GROUND{4, 1010};
  for (auto [theme, sky, hasArt] : {std::tuple(NIGHT, 0x141B2Du, false),
                                    {WASTELAND, 0xE4D3B4u, true},
                                    {NORMAL, 0xEEF4F6u, false}}) {
    Player().SetGameTheme(theme);
    EXPECT_EQ(RgbAt(SKY), sky) << EnumName(theme);
    EXPECT_EQ(RgbAt(GROUND) != sky, hasArt) << EnumName(theme);
  }
}

TEST_F(EffectsTest, OneSnowFallsAtChristmasHoweverFastTheThemeChanges) {
  Message::Send(MsgType::HIDE_GAME_THEME_EFFECT);
  for (GameTheme theme : {CHRISTMAS, NIGHT}) Player().SetGameTheme(theme);
  EXPECT_EQ(CountSnow(), 0);
  // No frame passes between these changes, so two requests for snow are pending at once and must
  // still leave one. The earlier HIDE does not hold back the snow of a later theme.
  for (GameTheme theme : {CHRISTMAS, NIGHT, CHRISTMAS}) Player().SetGameTheme(theme);
  EXPECT_EQ(CountSnow(), 1);
  Message::Send(MsgType::HIDE_GAME_THEME_EFFECT);
  EXPECT_EQ(CountSnow(), 0);
  Message::Send(MsgType::SHOW_GAME_THEME_EFFECT);
  EXPECT_EQ(CountSnow(), 1);
  Player().SetGameTheme(NORMAL);
  EXPECT_EQ(CountSnow(), 0);
}

TEST_F(EffectsTest, TheSharedBackgroundFillsTheViewAndTheFingerFollowsItsObject) {
  auto* background = GlobalAssets::inst()->gameBgPrefab->Instantiate();
  background->AddComponent<CommonGameBgBehaviour>();
  auto* finger = GlobalAssets::inst()->guideFinger->Instantiate();
  finger->SetPosition({1, 2, 0});
  driver->Step();
  EXPECT_NEAR(background->GetScale().x, 6.4f, 1e-4f);
  for (auto [theme, isNamed] : {std::pair(NIGHT, false), {WASTELAND, true}}) {
    Player().SetGameTheme(theme);
    EXPECT_EQ(background->GetComponent<engine::Renderer>()->GetMaterial().color.Name().empty(),
              !isNamed);
  }

  const tk::Component* hand = finger->GetComponent<UIPanel>()->ui();
  // The finger's (1, 2) lands 100 pixels per unit from the middle of a 640 by 1136 screen, with y
  // turned over: 320 + 100 = 420 and 568 - 200 = 368.
  EXPECT_LT(glm::distance(hand->GlobalBox().Center(), {420, 368}), 0.01f);
  // Disposing of the scene object must take its UI component along.
  finger->Dispose();
  EXPECT_TRUE(hand->IsDisposed());
}

TEST_F(EffectsTest, ABlendFilterPaintsOnlyTheGlyphs) {
  // Open windows could cover the pixels that are sampled below.
  WindowManager::CloseAllWindow();
  auto* field = tk::Root::inst().AddChild(New<tk::TextField>());
  field->SetSize({300, 300});
  field->SetFontSize(200);
  field->SetColor(Color::WHITE);
  field->SetText("I");
  TextBlendTextureFilter filter;
  filter.blendTexture = engine::Resources::inst().Load<engine::Texture>("UI/Common/icons/coin");
  filter.isRotate90Degrees = true;
  filter.Attach(field);
  // The first point lies on the stroke of the "I". The next is beside the stroke but still within
  // the field, so it must match the bare background.
  EXPECT_EQ(RgbAt({150, 150}), 0xF0A020u);
  EXPECT_EQ(RgbAt({130, 150}), RgbAt({500, 500}));
  filter.Dispose();
  EXPECT_EQ(RgbAt({150, 150}), 0xFFFFFFu);
}

TEST_F(EffectsTest, AnEffectLastsAsLongAsItsSlowestEmittingSystem) {
  // A system that emits just a burst lasts its delay plus its longest lifetime, 1 + 2 = 3,
  // whatever its duration. Nested systems count too, so 4 wins over the parent's 2. One that emits
  // nothing is left out even when it loops, and -1 stands for an endless effect.
  for (auto [systems, seconds] : {
           std::pair("", 0.f),
           {"<ParticleSystem delay='1' duration='9' lifetime='1..2' burst='5'/>", 3},
           {"<ParticleSystem lifetime='2'/><object><ParticleSystem duration='4' "
            "rate='1'/></object>",
            4},
           {"<ParticleSystem loop='true' emission='false'/>", 0},
           {"<ParticleSystem/><ParticleSystem loop='true'/>", -1},
       }) {
    EXPECT_EQ(ParticleSystemTool::GetParticleSystemTime(Prefab(systems)->Instantiate()), seconds)
        << systems;
  }
}

TEST_F(EffectsTest, AnEffectRemovesItselfUnlessItLoops) {
  const Handle destroyed = Prefab("<ParticleSystem/><ParticleAutoDestory/>")->Instantiate();
  const Handle hidden = Prefab("<ParticleSystem/><ParticleAutoHide/>")->Instantiate();
  const Handle endless = Prefab("<ParticleSystem loop='true'/><ParticleAutoHide/>")->Instantiate();
  // With default settings the effect ends between 0.9 and 1.2 seconds, so both are checked before
  // and after.
  driver->Wait(0.9f);
  EXPECT_TRUE(destroyed && hidden->IsActive());
  driver->Wait(0.3f);
  EXPECT_FALSE(destroyed || hidden->IsActive());
  EXPECT_TRUE(endless->IsActive());
  EXPECT_THAT(std::exchange(log.problems, {}), ElementsAre("can auto hide loop particle:fx"));
}

TEST_F(EffectsTest, AParticleWithoutAutoPlayPlaysWhenItIsFirstAsked) {
  auto* effect = tk::Root::inst().AddChild(
      New<UIParticle>(Prefab("<ParticleSystem rate='40' loop='true'/>"), false));
  EXPECT_FALSE(effect->particle());
  effect->Play();
  // At 40 a second, half a second makes about 20 particles, well above the bound.
  driver->Wait(0.5f);
  EXPECT_GT(effect->particle()->GetComponent<ParticleSystem>()->ParticleCount(), 10);
}

TEST_F(EffectsTest, PlayedAndFlownParticlesGoAndThenCallBack) {
  const auto prefab = Prefab("<ParticleSystem burst='3' lifetime='0.5'/>");
  tk::Root& root = tk::Root::inst();
  int completions = 0;
  const Action count{UNOWNED, [&] { ++completions; }};
  // A path of a single point is refused: it returns nothing, logs one problem and must not call
  // back, which the final count of 2 confirms.
  EXPECT_FALSE(UIParticleTool::FlyParticle(prefab, {{}}, 1, nullptr, count));
  EXPECT_EQ(std::exchange(log.problems, {}).size(), 1u);

  const Handle played = UIParticleTool::PlayParticle(prefab, Vec3(9, 9, 0), count);
  UIParticleTool::FlyParticle(prefab, {{0, 0, 0}, {100, 200, 0}, {200, 0, 0}}, 2, nullptr, count);
  // The flying particle was added last, so it is the root's last child at this moment.
  const Handle flown = root.Children().back();
  driver->Wait(1);
  // One second is half of the flight, which puts the particle near the middle point of its path.
  // The played one, with a lifetime of 0.5, has already gone.
  EXPECT_LT(glm::distance(flown->Position(), {100, 200}), 5);
  EXPECT_FALSE(played);
  driver->Wait(1.1f);
  EXPECT_FALSE(flown);
  EXPECT_EQ(completions, 2);
}

}  // namespace
}  // namespace cabinet
