#include <gmock/gmock.h>

#include <cmath>
#include <map>

#include "core/game_theme.h"
#include "platform/base/strings.h"
#include "platform/gfx/palette.h"
#include "platform/toolkit/controller.h"
#include "platform/toolkit/graph.h"
#include "platform/toolkit/image.h"
#include "platform/toolkit/packages.h"
#include "platform/toolkit/text_field.h"
#include "progress/game_types.h"
#include "support/app_test.h"

namespace cabinet {
namespace {

using testing::IsEmpty;

/// Large text needs three to one against what lies behind it.
constexpr float LEAST_CONTRAST = 3;

float Luminance(Color color) {
  const auto linear = [](float c) {
    return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
  };
  return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
}

float ContrastRatio(Color a, Color b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

Color Over(Color top, Color below) { return below.Mix(top.WithAlpha(1), top.a).WithAlpha(1); }

bool IsShownInside(const tk::Widget* widget, const tk::Component* root) {
  for (; widget && widget != root; widget = widget->Parent()) {
    if (!widget->IsShown() || widget->Alpha() < 1) return false;
  }
  return true;
}

/// The leaves of a component in the order that they are drawn.
void CollectLeaves(const tk::Component& parent, std::vector<const tk::Widget*>& leaves) {
  for (const tk::Widget* child : parent.Children()) {
    if (const auto* inner = dynamic_cast<const tk::Component*>(child)) {
      CollectLeaves(*inner, leaves);
    } else {
      leaves.push_back(child);
    }
  }
}

/// Each shown text field whose colour reads too faintly on the flat shapes beneath its middle, as
/// "name ratio". A text over art, or over nothing opaque, is not judged.
std::vector<std::string> FaintTexts(const tk::Component& root) {
  std::vector<const tk::Widget*> leaves;
  CollectLeaves(root, leaves);
  std::vector<std::string> faint;
  for (auto text = leaves.begin(); text != leaves.end(); ++text) {
    const auto* field = dynamic_cast<const tk::TextField*>(*text);
    // A faded text marks what is out of reach, such as a locked stage.
    if (!field || !IsShownInside(field, &root) || field->Color().Resolve().a < 1) continue;
    const Vec2 middle = field->GlobalBox().Center();
    std::vector<Color> beneath;
    bool onArt = false;
    for (auto below = leaves.begin(); below != text; ++below) {
      if (!IsShownInside(*below, &root) || !(*below)->GlobalBox().Contains(middle)) continue;
      if (dynamic_cast<const tk::Image*>(*below)) {
        onArt = true;
      } else if (const auto* shape = dynamic_cast<const tk::Graph*>(*below)) {
        const Color fill = shape->Fill().Resolve();
        if (fill.a <= 0) continue;
        if (fill.a >= 1) beneath.clear();
        beneath.push_back(fill);
        onArt = false;
      }
    }
    if (onArt || beneath.empty() || beneath.front().a < 1) continue;
    Color behind = beneath.front();
    for (std::size_t i = 1; i < beneath.size(); ++i) behind = Over(beneath[i], behind);
    const float ratio = ContrastRatio(field->Color().Resolve(), behind);
    if (ratio < LEAST_CONTRAST) faint.push_back(Format("{} {:.2f}", field->name, ratio));
  }
  return faint;
}

/// A component, and the pages that some of its controllers are held to; the others run through
/// all of theirs. Its theme controller follows the theme.
struct Screen {
  std::string url;
  std::map<std::string, std::vector<std::string>> pins;
};

/// Every combination of the pages, in every theme.
std::vector<std::string> FaintTextsOnEveryPage(const Screen& screen) {
  tk::Component* component = tk::Packages::inst().CreateObject(screen.url);
  std::vector<std::pair<tk::Controller*, std::vector<std::string>>> controllers;
  for (const XmlNode& element : tk::Packages::inst().Find(screen.url)->xml.children) {
    const std::string name(element.Get("name"));
    if (element.name != "controller" || name == "ctrlTheme") continue;
    tk::Controller* controller = component->FindController(name);
    std::vector<std::string> pages;
    if (const auto pinned = screen.pins.find(name); pinned != screen.pins.end()) {
      pages = pinned->second;
    } else {
      for (int page = 0; page < controller->PageCount(); ++page) {
        controller->SetIndex(page);
        pages.push_back(controller->Page());
      }
    }
    controllers.emplace_back(controller, pages);
  }

  std::vector<std::string> faint;
  for (const GameTheme theme : EnumValues<GameTheme>()) {
    gfx::Palette::inst().SelectTheme(EnumName(theme));
    if (tk::Controller* themed = component->FindController("ctrlTheme")) {
      themed->SetPage(EnumName(theme));
    }
    // Counts through the combinations as through digits, the first controller turning fastest.
    std::vector<std::size_t> at(controllers.size());
    for (bool more = true; more;) {
      std::string where(EnumName(theme));
      for (std::size_t i = 0; i < controllers.size(); ++i) {
        const auto& [controller, pages] = controllers[i];
        controller->SetPage(pages[at[i]]);
        where += Format(" {}:{}", controller->Name(), pages[at[i]]);
      }
      for (const std::string& text : FaintTexts(*component)) faint.push_back(where + ": " + text);
      more = false;
      for (std::size_t i = 0; i < controllers.size() && !more; ++i) {
        more = ++at[i] < controllers[i].second.size();
        if (!more) at[i] = 0;
      }
    }
  }
  gfx::Palette::inst().SelectTheme(EnumName(GameTheme::NORMAL));
  component->Dispose();
  return faint;
}

/// A stage button's page for each game.
std::vector<std::string> GamePages() {
  std::vector<std::string> pages;
  for (const GameName game : EnumValues<GameName>()) {
    if (game != GameName::DEF) pages.push_back(std::to_string(static_cast<int>(game)));
  }
  return pages;
}

using TextContrast = test::AppTest;

TEST_F(TextContrast, TextReadsOnWhatLiesBehindItInEveryTheme) {
  Launch();
  const Screen screens[] = {
      {"ui://Lobby/GameModeRender"},
      {"ui://Lobby/StageRender", {{"ctrlState", {"PASSED"}}, {"ctrlColor", GamePages()}}},
      {"ui://Lobby/StageRender", {{"ctrlState", {"OPEN"}}, {"ctrlColor", {"OPEN"}}}},
      {"ui://Lobby/GameModeUnlockFrame"},
      {"ui://Lobby/UnlockBtn"},
      {"ui://Mission/MissionRender"},
      {"ui://Mission/OnceRewardBtn"},
      {"ui://WeaveLine/WeaveLineGuideMask2"},
  };
  for (const Screen& screen : screens) {
    EXPECT_THAT(FaintTextsOnEveryPage(screen), IsEmpty()) << screen.url;
  }
}

}  // namespace
}  // namespace cabinet
