/*
 * Walks every UI package folder on disk and builds each component in it, then exercises what its
 * XML declares. The XML supplies the names of controllers and transitions, and the live component
 * is asked for each of them.
 */
#include <filesystem>

#include "core/asset_manager.h"
#include "platform/toolkit/packages.h"
#include "support/app_test.h"

namespace cabinet {
namespace {

namespace fs = std::filesystem;
using AssetsTest = test::AppTest;

// A mistake on a page or in a transition is otherwise reported only when a player gets there.
TEST_F(AssetsTest, EveryComponentBuildsWithAllItsPagesAndTransitions) {
  Launch();
  tk::Packages& packages = tk::Packages::inst();
  for (const auto& folder : fs::directory_iterator(engine::Resources::inst().Root() / "UI")) {
    if (!folder.is_directory()) continue;
    const std::string package = folder.path().filename();
    for (const std::string& name : packages.ItemNames(package)) {
      tk::Component* component = packages.CreateObject(package, name);
      ASSERT_TRUE(component) << name;
      for (const XmlNode& element : packages.Find(component->ResourceUrl())->xml.children) {
        if (element.name == "controller") {
          tk::Controller* controller = component->FindController(element.Get("name"));
          // Visiting each page applies its settings, including those of pages that are not shown
          // at first.
          for (int page = 0; page < controller->PageCount(); ++page) controller->SetIndex(page);
        }
        if (element.name != "transition") continue;
        tk::Transition* transition = component->FindTransition(element.Get("name"));
        transition->Play();
        // Stopping at once keeps the walk quick, but later steps may not get their turn, so the
        // sounds are loaded one by one below.
        transition->Stop();
        for (const XmlNode& step : element.children) {
          if (step.name == "sound") AssetManager::Load<host::AudioClip>(step.Get("src"));
        }
      }
      component->Dispose();
    }
  }
}

}  // namespace
}  // namespace cabinet
