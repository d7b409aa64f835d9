/*
 * Writes small object templates and resources to a temporary folder, loads them through
 * `Resources`, and checks what they become in the running world. `Make` goes from XML to a living
 * object, `Run` moves time on in steps of 0.01 seconds, and `ColorAt` draws the world and reads
 * one point back. Rendering is therefore judged by the colour that arrives, and particles and
 * animation by their state after a given time.
 */
#include <gtest/gtest.h>

#include "platform/base/files.h"
#include "platform/engine/animator.h"
#include "platform/engine/camera.h"
#include "platform/engine/object_template.h"
#include "platform/engine/particle_system.h"
#include "platform/engine/scenes.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/redraw.h"
#include "platform/host/screen.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace cabinet::engine {
namespace {

constexpr Color RED = Color::Rgb(0xFF0000), BLUE = Color::Rgb(0x0000FF);

class TemplatesTest : public testing::Test {
 protected:
  // The root lies one level below the temporary folder, so a file beside it is outside the root
  // yet still cleaned up with the folder.
  TemplatesTest() { resources.SetRoot(folder.Path() / "root"); }

  void Write(const std::string& file, std::string_view text) {
    ASSERT_TRUE(WriteFile(resources.Root() / file, text));
  }
  Asset<ObjectTemplate> Load(const std::string& contents) {
    Write("Thing.xml", "<object>\n" + contents + "</object>");
    // Every template is written under the same name; without unloading, a former one could be
    // handed out again.
    resources.UnloadUnused();
    return resources.Load<ObjectTemplate>("Thing");
  }
  SceneObject* Make(const std::string& contents) { return Load(contents)->Instantiate(); }

  static Color ColorAt(Vec2 world) {
    gfx::Picture picture(host::DESIGN_SIZE);
    gfx::Canvas canvas(picture);
    DrawWorld(canvas);
    // Screen points count upwards and picture rows downwards, hence the flip of y in the next
    // step.
    const Vec2 point = Camera::Main()->WorldToScreenPoint({world, 0});
    return picture.At({point.x, host::DESIGN_SIZE.y - point.y});
  }
  static void Run(float seconds) {
    // Starting half a step in keeps rounding from adding or dropping a frame: 0.1 seconds runs
    // from 0.005 to 0.095, which is ten frames.
    for (float time = 0.005f; time < seconds; time += 0.01f) RunFrame(0.01f);
  }

  test::TempFolder folder;
  test::LogCapture log;
  Resources& resources = Resources::inst();
};

TEST_F(TemplatesTest, AResourceIsFoundOnlyInsideTheRootAndAsItsOwnKind) {
  Write("cfg/Game.json", "{}");
  Write("../secret.txt", "hidden");
  const auto request = resources.LoadAsync<TextAsset>("cfg/Game");
  // An asynchronous load is never done at once; it takes a frame, even one of no length.
  EXPECT_FALSE(request->isDone);
  RunFrame(0);
  ASSERT_TRUE(request->asset);
  EXPECT_EQ(request->asset->text, "{}");

  // The name exists, but as text and not as sound.
  EXPECT_FALSE(resources.Load<host::AudioClip>("cfg/Game"));
  EXPECT_FALSE(resources.Load<TextAsset>("../secret"));
  EXPECT_FALSE(resources.Load<TextAsset>((folder.Path() / "secret").string()));
}

TEST_F(TemplatesTest, AMistakeIsReportedWithItsLine) {
  for (const char* contents : {
           "<Unheard/>",
           "<object position='1,x'/>",
           "<SpriteRenderer texture='Missing'/>",
           "<ParticleSystem speed='3..1'/>",
           "<ParticleSystem lifetime='0'/>",
           "<Animator><state><track/></state></Animator>",
           "<object>",
       }) {
    // Otherwise the line number logged by the case before would satisfy this one.
    log.lines.clear();
    EXPECT_FALSE(Load(contents)) << contents;
    EXPECT_TRUE(log.Mentions("Thing.xml:2")) << contents;
  }
}

TEST_F(TemplatesTest, RenderersAreDrawnByOrderAndThenByDepth) {
  SceneObject* root = Make(R"(
      <object name="Near" position="1,2,-1"><SpriteRenderer color="#FF0000"/></object>
      <object name="Far"><LineRenderer points="0,2 3,2" color="#0000FF"/></object>)");
  // The line passes through this point too, but lies at depth 0, behind the sprite at -1. At x = 2
  // there is only the line.
  EXPECT_EQ(ColorAt({1, 2}), RED);
  EXPECT_EQ(ColorAt({2, 2}), BLUE);
  // A higher sorting order wins over depth, so the farther line now covers the sprite.
  root->Find("Far")->GetComponent<Renderer>()->SetSortingOrder(1);
  EXPECT_EQ(ColorAt({1, 2}), BLUE);
  root->SetActive(false);
  EXPECT_EQ(ColorAt({1, 2}).a, 0);
}

TEST_F(TemplatesTest, ARectangleGivenAsAColourChoosesFromTheAtlas) {
  Write("Atlas.xml", "<atlas><sprite color='#FF0000'/><sprite color='#0000FF'/></atlas>");
  auto* renderer = Make("<SpriteRenderer atlas='Atlas'/>")->GetComponent<Renderer>();
  // The sprite's rectangle travels packed into a colour, and the renderer has to read it as a
  // choice from the atlas; the second sprite is the blue one.
  renderer->SetAtlasRect(resources.Load<SpriteAtlas>("Atlas")->sprites[1].RectAsColor());
  EXPECT_EQ(ColorAt({}), BLUE);
}

TEST_F(TemplatesTest, ABoxFoldsOverItsEdgeTowardsTheViewer) {
  SceneObject* box = Make("<BoxRenderer size='1,1,0.2' radius='0.1' color='#FF0000'/>");
  // The axis is the box's upper edge. A quarter turn takes the centre from 0.5 below it to 0.5 in
  // front, towards negative z, and the next one to 0.5 above, at y = 1.
  box->RotateAround({0, 0.5f, 0}, {1, 0, 0}, 90);
  EXPECT_LT(box->GetPosition().z, 0);
  // Seen edge-on, the box still shows its thickness of 0.2 around y = 0.5 and has left the origin.
  EXPECT_EQ(ColorAt({0, 0.5f}).a, 1);
  EXPECT_EQ(ColorAt({}).a, 0);
  box->RotateAround({0, 0.5f, 0}, {1, 0, 0}, 90);
  EXPECT_EQ(ColorAt({0, 1}), RED);
}

TEST_F(TemplatesTest, ATrailLingersAndThenLeavesTheScreenStill) {
  SceneObject* ball = Make("<TrailRenderer time='0.5' color='#FF0000'/>");
  Run(0.1f);
  // A jump of two units, so the point halfway can only be coloured by the trail.
  ball->SetPosition({2, 0, 0});
  Run(0.1f);
  EXPECT_EQ(ColorAt({1, 0}), RED);
  Run(0.5f);
  EXPECT_EQ(ColorAt({1, 0}).a, 0);
  // Clears what the fading trail asked for, so that the last check speaks of the quiet time alone.
  gfx::TakeRedrawRequest();
  Run(0.1f);
  EXPECT_FALSE(gfx::TakeRedrawRequest());
}

TEST_F(TemplatesTest, ParticlesKeepToTheirTimes) {
  struct Case {
    const char* settings;
    float seconds;
    int count;
  };
  // A burst delayed by 0.5 is still there at 1.4 and gone at 1.6. The looping burst has fired at
  // 0, 1 and 2 seconds by 2.5, giving 15. Ten a second for 0.55 seconds gives 5, and prewarming
  // fills a lifetime of 2.05 with 20 in the first frame.
  for (auto [settings, seconds, count] : {
           Case{"burst='5' delay='0.5'", 0.4f, 0},
           {"burst='5' delay='0.5'", 1.4f, 5},
           {"burst='5' delay='0.5'", 1.6f, 0},
           {"burst='5' loop='true' lifetime='9'", 2.5f, 15},
           {"rate='10' duration='0.55' lifetime='9'", 2, 5},
           {"rate='10' loop='true' prewarm='true' lifetime='2.05'", 0.01f, 20},
           {"burst='5' emission='false'", 0.5f, 0},
       }) {
    auto* system =
        Make(fmt::format("<ParticleSystem {}/>", settings))->GetComponent<ParticleSystem>();
    Run(seconds);
    EXPECT_EQ(system->ParticleCount(), count) << settings << " after " << seconds;
  }
}

TEST_F(TemplatesTest, AnAnimatorRunsThroughItsValuesAndReportsTheEndOnce) {
  SceneObject* root = Make(R"(<object name="Body"/><Animator>
      <state name="Hop" length="0.4" exitEvent="landed">
        <track child="Body" values="0 0,2 0,1" ease="LINEAR"/>
      </state></Animator>)");
  auto* animator = root->GetComponent<Animator>();
  std::string events;
  // Names are appended, so a second report would show as a doubled word.
  animator->onExitEvent.Add({UNOWNED, [&](const std::string& name) { events += name; }});
  animator->Play("Hop");
  Run(0.3f);
  // Three values over 0.4 seconds make two legs of 0.2; at 0.3 the body is halfway from 2 to 1.
  EXPECT_NEAR(root->Find("Body")->GetPosition().y, 1.5f, 1e-3f);
  Run(1);
  EXPECT_EQ(root->Find("Body")->GetPosition().y, 1);
  EXPECT_EQ(events, "landed");
}

}  // namespace
}  // namespace cabinet::engine
