/*
 * Builds components from XML written on the spot and checks the resulting widgets: layout,
 * controller pages, error reports, missing packages, translation and rich text. Show writes the
 * markup as a new item of the Test package and puts it on the stage, after which a test changes
 * sizes or pages and reads the properties back. Mistakes in markup are expected to reach the log
 * while the rest is still built.
 */
#include "platform/toolkit/button.h"
#include "platform/toolkit/list.h"
#include "platform/toolkit/markup.h"
#include "platform/toolkit/text_field.h"
#include "toolkit_test.h"

namespace cabinet::tk {
namespace {

TEST_F(Toolkit, ChildrenKeepToTheirLayoutWhenTheParentGrows) {
  struct Case {
    const char* attributes;
    Rect before, after;
  };
  // A size alone centres the child: (200 - 20) / 2 = 90, then 140 and 190 in the larger parent.
  // Right and bottom keep the margin: 200 - 10 - 20 = 170. In the last case x is 100 - 10 = 90 and
  // the width fills the remaining 110; the height is 50 and cy shifts the centre by 5, so y is 100
  // + 5 - 25 = 80.
  for (auto [attributes, before, after] : {
           Case{"", {{0, 0}, {200, 200}}, {{0, 0}, {300, 400}}},
           {"size='20'", {{90, 90}, {20, 20}}, {{140, 190}, {20, 20}}},
           {"right='10' bottom='0' size='20,40'", {{170, 160}, {20, 40}}, {{270, 360}, {20, 40}}},
           {"inset='10,20'", {{10, 20}, {180, 160}}, {{10, 20}, {280, 360}}},
           {"x='50%-10' cy='5' h='25%' anchor='true'",
            {{90, 80}, {110, 50}},
            {{140, 155}, {160, 100}}},
       }) {
    SCOPED_TRACE(attributes);
    Component* parent = Show(Format("<rect {}/>", attributes));
    EXPECT_EQ(parent->ChildAt(0)->Box(), before);
    parent->SetSize({300, 400});
    EXPECT_EQ(parent->ChildAt(0)->Box(), after);
  }
}

TEST_F(Toolkit, PagesOverrideAttributesAndLeaveTheRestToCode) {
  Component* parent = Show(R"(
    <controller name='a' pages='X,Y,Z'/><controller name='b' pages='OFF,ON'/>
    <text name='text' x='5' w='10' show='a:!Z'>
      <when a='Y' text='why' x='50'/><when a='Y' b='ON' text='both'/><when b='ON' alpha='0.5'/>
    </text>)");
  auto* text = parent->FindChild<TextField>("text");
  Controller *a = parent->FindController("a"), *b = parent->FindController("b");

  text->SetText("from code");
  // This page overrides alpha alone, so the text set from code stays.
  b->SetPage("ON");
  EXPECT_EQ(text->Text(), "from code");
  // Both conditions on Y now hold along with ON, and the later text wins over "why".
  a->SetPage("Y");
  EXPECT_EQ(std::tuple(text->Text(), text->X(), text->Alpha()), std::tuple("both", 50, 0.5f));
  b->SetIndex(0);
  EXPECT_EQ(std::tuple(text->Text(), text->Alpha()), std::tuple("why", 1));
  // With no override left the text returns to its attribute, which is absent and so empty, not to
  // what code had set before.
  a->SetPage("Z");
  EXPECT_EQ(std::tuple(text->Text(), text->X(), text->IsShown()), std::tuple("", 5, false));
  EXPECT_TRUE(log.problems.empty());
}

TEST_F(Toolkit, AMistakeIsReportedWithItsLineAndTheRestIsBuilt) {
  // Refers to itself, which must end in a report instead of endless nesting.
  Write("Self", "<component w='1' h='1'><use src='Self'/></component>");
  Write("Malformed", "<component w='1' h='1'>\n<rect</component>");
  // Follows the counter inside Show, so no Show may come before the loop: the first mistake is in
  // Item1.
  int item = 0;
  for (const char* mistake :
       {"<rect fill='puce'/>", "<rect x='left'/>", "<rect colour='red'/>", "<image src='none'/>",
        "<image src='/../../secret'/>", "<use src='None'/>", "<use src='Malformed'/>", "<blink/>",
        "<rect show='c:A'/>", "<rect><when fill='red'/></rect>", "<group mask='none'/>"}) {
    const Component* parent = Show(Format("{}\n<rect name='rest'/>", mistake));
    EXPECT_TRUE(log.Mentions(Format("UI/Test/Item{}.xml:2:", ++item))) << mistake;
    EXPECT_TRUE(parent->FindChild("rest")) << mistake;
  }
  EXPECT_TRUE(log.Mentions("UI/Test/Malformed.xml:2"));
  Show("<use src='Self'/>");
  EXPECT_TRUE(log.Mentions("contains itself"));
  // Draws the components with their mistakes once; the picture itself is not compared.
  Shot();
}

struct GoneItem : Component {
  static constexpr std::string_view URL = "ui://Gone/Item";
};

TEST_F(Toolkit, TheFieldsOfAMissingComponentAreNeverNull) {
  struct Skin : Component {
    void ConstructFromXML(const XmlNode&) override {
      Bind(button, "button");
      Bind(show, "show");
      // The last argument names the item of the list, which resolves to the registered GoneItem
      // although its package is missing.
      Bind(list, "list", "Gone:Item");
    }
    List* list = nullptr;
    Button* button = nullptr;
    Transition* show = nullptr;
  };
  Packages::inst().Register<GoneItem>();
  auto* skin = Create<Skin>("ui://Gone/Skin");
  skin->list->SetItemCount(2);
  EXPECT_TRUE(skin->list->ChildAt<GoneItem>(1));
  bool isShown = false;
  skin->button->SetTitle("harmless");
  skin->show->Play({skin, [&] { isShown = true; }});
  // One frame is enough, as an empty transition still calls its completion.
  Wait(0.02f);
  EXPECT_TRUE(isShown);
  EXPECT_TRUE(log.Mentions("no package at UI/Gone"));
}

TEST_F(Toolkit, TextsAreTranslatedAndABadSourceKeepsTheOldOne) {
  Packages::inst().SetStringsSource("<strings><string source='Buy'>Kaufen</string></strings>",
                                    "de");
  // Broken off in mid-tag: it is rejected whole, and the German strings stay in force.
  Packages::inst().SetStringsSource("<strings><string", "fr");
  const Component* parent = Show("<text text='Buy'/><text text='Sell'/>");
  EXPECT_EQ(parent->ChildAt(0)->Text(), "Kaufen");
  EXPECT_EQ(parent->ChildAt(1)->Text(), "Sell");
}

TEST_F(Toolkit, MarkupColoursTextAndLeavesOtherBracketsAlone) {
  const auto spans = ReadRichText(MarkupParser().Parse("a<b&[x][color=#FF0000]c[/color]d["));
  // The spans are "a<b&[x]", a red "c" and "d[": the unknown tag and the unclosed bracket remain
  // as text.
  ASSERT_EQ(spans.size(), 3u);
  EXPECT_EQ(spans[0].text + spans[1].text + spans[2].text, "a<b&[x]cd[");
  EXPECT_EQ(spans[1].color, Color::Rgb(0xFF0000));
  EXPECT_FALSE(spans[2].color);
}

}  // namespace
}  // namespace cabinet::tk
