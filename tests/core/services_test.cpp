/*
 * Exercises the services that the rest of the game leans on, from loading, pooling and sound to
 * input, screen fitting, number tweens, queued jobs and web requests. The tests put made-up values
 * into the host singletons, such as the device, the screen, the clock and the stored preferences,
 * then run frames by hand and look at the outcome. Those singletons outlive a single test, so a
 * test sets the host values that its result depends on before it calls the service.
 */
#include <gmock/gmock.h>

#include "core/asset_manager.h"
#include "core/camera_manager.h"
#include "core/input_manager.h"
#include "core/obj_pool.h"
#include "core/screen_adapt_util.h"
#include "core/sound_tool.h"
#include "core/util/code_pipeline.h"
#include "core/util/text_num_tween_tool.h"
#include "core/util/web_tool.h"
#include "platform/engine/scenes.h"
#include "platform/host/clock.h"
#include "platform/host/device.h"
#include "platform/host/input.h"
#include "platform/host/prefs.h"
#include "platform/host/screen.h"
#include "platform/toolkit/stage.h"
#include "platform/toolkit/text_field.h"
#include "support/log_capture.h"
#include "support/one_shot_server.h"
#include "support/temp_folder.h"

namespace cabinet {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char CLICK[] = "Sound/button_click";

// An eighth of a second is exact in binary, so four frames make exactly 0.5 s. Disposed objects
// are freed after each frame, so the next frame runs without them.
void RunFrames(int count, float seconds = 0.125f) {
  for (int i = 0; i < count; ++i) {
    engine::RunFrame(seconds);
    objects::FreeDisposed();
  }
}

TEST(Core, ASecondCopyDestroysItself) {
  const Core* first = &Core::inst();
  auto* object = New<engine::SceneObject>();
  object->AddComponent<Core>();
  // The object can still be asked here because a disposed object stays in memory until
  // FreeDisposed runs.
  EXPECT_TRUE(object->IsDisposed());
  EXPECT_EQ(&Core::inst(), first);
}

TEST(Core, ProbesAFolderWithoutLeavingATrace) {
  const TempFolder folder;
  EXPECT_TRUE(Core::HasWriteAccessToFolder(folder.Path()));
  EXPECT_FALSE(Core::HasWriteAccessToFolder(folder.Path() / "missing"));
  // Whatever the probe does to find out whether it can write, nothing of it may stay behind.
  EXPECT_TRUE(std::filesystem::is_empty(folder.Path()));
}

TEST(AssetManager, CallsBackOnceWithTheResourceOrWithNothing) {
  for (const bool overFrames : {false, true}) {
    test::LogCapture log;
    std::vector<std::string> answers;
    const auto note = [&](const SoundClip& clip, const std::string& url) {
      answers.push_back(url + (clip ? " found" : " missing"));
    };
    for (const char* url : {CLICK, "cfg/GameCfg"}) {
      AssetManager::LoadResource<host::AudioClip>(url, {UNOWNED, note}, overFrames);
    }
    // Without overFrames both answers are there when the calls return. With it none is, and they
    // come during the frames that follow.
    EXPECT_EQ(answers.empty(), overFrames);
    RunFrames(3);
    EXPECT_THAT(answers, ElementsAre("Sound/button_click found", "cfg/GameCfg missing"));
    EXPECT_THAT(log.problems, ElementsAre("Failed to load resource   cfg/GameCfg"));
  }
}

TEST(ObjPool, ResetsOnlyWhatItReuses) {
  // The last item stored comes out first, and only it passes through the reset function. Clear
  // drops the "a" that is left, so the next Get has to make an item, which comes out as "new"
  // without " reset".
  ObjPool<std::string> pool([] { return "new"; }, [](std::string& item) { item += " reset"; });
  pool.Store("a");
  pool.Store("b");
  EXPECT_EQ(pool.Get(), "b reset");
  pool.Clear();
  EXPECT_EQ(pool.Get(), "new");
}

TEST(SoundTool, EachSwitchSilencesItsOwnChannel) {
  // Only the effects are muted by this, so IsMute, which is false below, speaks for the music.
  host::Prefs::inst().SetInt("sfx_mute", 1);
  SoundTool& sound = SoundTool::inst();
  const auto& audio = host::SilentAudio::inst();
  sound.PlaySoundEffect(CLICK);
  sound.PlayBGM(CLICK, 1, false);
  EXPECT_FALSE(sound.IsMute());
  EXPECT_THAT(audio.effects, IsEmpty());
  EXPECT_EQ(audio.music, CLICK);

  // One call flips both channels, each from its own state: sfx_mute goes from 1 to 0 while
  // music_mute ends at 1. After it the same two play calls give the opposite result.
  sound.SwitchMute();
  sound.StopBGM();
  sound.PlaySoundEffect(CLICK);
  sound.PlayBGM(CLICK, 1, false);
  EXPECT_THAT(audio.effects, ElementsAre(CLICK));
  EXPECT_EQ(audio.music, "");
  EXPECT_EQ(host::Prefs::inst().GetInt("sfx_mute"), 0);
  EXPECT_EQ(host::Prefs::inst().GetInt("music_mute"), 1);
}

TEST(SoundTool, MusicThatIsStoppedWhileItLoadsNeverStarts) {
  // The last argument makes the clip arrive in a later frame, so StopBGM comes before there is any
  // music to stop and has to cancel the start that is pending.
  SoundTool::inst().PlayBGM(CLICK, 1, true);
  SoundTool::inst().StopBGM();
  RunFrames(3);
  EXPECT_EQ(host::SilentAudio::inst().music, "");
}

TEST(InputManager, OnlyAMouseMovesWhileItIsHeldStill) {
  using enum host::InputEvent::Type;
  using enum host::DeviceType;
  // Both devices give b for the press, m for the move and e for the release. The desktop gives one
  // more m in the second frame, in which the button is held and nothing moves.
  for (auto [device, expected] : {std::pair(DESKTOP, "bmme"), {HANDHELD, "bme"}}) {
    host::Device::inst().type = device;
    std::string heard;
    InputManager& input = InputManager::inst();
    input.onTouchBegin = {UNOWNED, [&] { heard += 'b'; }};
    input.onTouchMove = {UNOWNED, [&] { heard += 'm'; }};
    input.onTouchEnd = {UNOWNED, [&] { heard += 'e'; }};
    host::Input::inst().Push({PRESS, {10, 10}});
    RunFrames(2);
    host::Input::inst().Push({MOVE, {20, 10}});
    RunFrames(1);
    host::Input::inst().Push({RELEASE, {20, 10}});
    RunFrames(2);
    EXPECT_EQ(heard, expected);
  }
}

TEST(ScreenAdaptation, FollowsTheMakerTheDensityAndTheShape) {
  for (auto [model, size] : {std::pair("n/a", 0), {"Xiaomi 9", 89}, {"oppo vivo", 32}}) {
    host::Device::inst().model = model;
    EXPECT_EQ(ScreenAdaptUtil::CutoutSize(), size) << model;
  }
  // At 320 dpi sizes are halved, and 51 becomes 25.5 and then 26, so the result is rounded and not
  // cut. A density of 0 can't be divided by and leaves the size as it is.
  for (auto [dpi, size] : {std::pair(320.f, IVec2(50, 26)), {0.f, IVec2(100, 51)}}) {
    host::Screen::inst().dpi = dpi;
    EXPECT_EQ(UnitCvtUtil::Size2DP({100, 51}), size);
  }

  // The camera keeps the 7.2 units of width in view. At 1080 by 2340 the height is then 7.2 * 2340
  // / 1080 = 15.6, and the orthographic size is half of that.
  host::Screen::inst().size = {1080, 2340};
  auto* camera = New<engine::SceneObject>()->AddComponent<engine::Camera>();
  camera->GetObject()->AddComponent<CameraAutoAdapt>(7.2f, 12.8f);
  RunFrames(1);
  EXPECT_FLOAT_EQ(camera->GetOrthographicSize(), 7.8f);

  // The stage has two pixels to a unit, 1280 by 2272 for 640 by 1136. The cutout of 80 pixels
  // therefore takes 40 units, and 640 - 40 leaves 600.
  ScreenAdaptUtil::AdaptCutoutScreen(80);
  tk::Stage::inst().Resize({1280, 2272});
  EXPECT_EQ(tk::Root::inst().Box(), (Rect{{40, 0}, {600, 1136}}));
}

TEST(TextNumTweenTool, CountsInStepsAndAlwaysEnds) {
  Core::inst();
  TextNumTweenTool tool;
  auto* field = New<tk::TextField>();
  // Three steps in 1.5 s are 0.5 s each, which is four frames. A third of 10 is 3.33, shown as 3,
  // then 6.67 as 6, and the last step shows the end value itself.
  tool.SetNumberTween(field, 0, 10, 1.5f, 3);
  for (const char* shown : {"0", "3", "6", "10", "10"}) {
    EXPECT_EQ(field->Text(), shown);
    RunFrames(4);
  }
  // With no steps to divide by, the end value must show without waiting for the full second.
  tool.SetNumberTween(field, 0, 7, 1, 0);
  RunFrames(4);
  EXPECT_EQ(field->Text(), "7");

  // There is nothing to compare here: the tween must get through the frames after its field has
  // been disposed and freed.
  tool.SetNumberTween(field, 0, 10, 1, 8);
  field->Dispose();
  RunFrames(4);
}

TEST(CodePipeline, WorksInOrderUntilTheFramesBudgetIsSpent) {
  double now = 0;
  host::Clock::inst().realTimeSource = {UNOWNED, [&] { return now; }};
  std::string done;
  // Each job moves the fake clock by 10 ms. Two jobs use up the budget of a frame, so the five
  // need three frames.
  for (const char job : std::string("abcde")) {
    CodePipeline::Push4Invoke({UNOWNED, [&, job] {
                                 done += job;
                                 now += 0.01;
                               }});
  }
  RunFrames(1);
  EXPECT_EQ(done, "");
  // Jobs pushed earlier wait for Init, which works off the first batch at once. The second call
  // must not start another batch, or more than "ab" would be done.
  CodePipeline::Init();
  CodePipeline::Init();
  EXPECT_EQ(done, "ab");
  RunFrames(1);
  EXPECT_EQ(done, "abcd");
}

TEST(WebTool, HandsTheAnswerToTheCallbackThatFitsIt) {
  // Requests go through real sockets here, to a server that answers once with the text given to
  // it.
  host::Http::inst().transport = host::SendOverNetwork;
  for (auto [status, expected] : {std::pair("200 OK", "got body"), {"500 No", "failed body"}}) {
    test::LogCapture log;
    test::OneShotServer server("\r\n\r\n", Format("HTTP/1.0 {}\r\n\r\nbody", status));
    std::string outcome;
    WebTool::Get(server.url, {UNOWNED, [&](const std::string& text) { outcome = "got " + text; }},
                 {UNOWNED, [&](const std::string& text) { outcome = "failed " + text; }});
    while (outcome.empty()) RunFrames(1);
    EXPECT_EQ(outcome, expected);
    EXPECT_EQ(log.Mentions(server.url), outcome.starts_with("failed"));
  }
}

}  // namespace
}  // namespace cabinet
