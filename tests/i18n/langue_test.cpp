/*
 * Checks how the language model chooses, stores and loads a language, and that drawn text follows
 * its reading direction. Device, preferences, resources and the model are shared instances, so the
 * tests set the state they depend on before they read a result.
 */
#include <gmock/gmock.h>

#include "i18n/game_text.h"
#include "i18n/langue_code.h"
#include "i18n/langue_model.h"
#include "platform/base/files.h"
#include "platform/engine/resources.h"
#include "platform/gfx/canvas.h"
#include "platform/gfx/text.h"
#include "platform/host/device.h"
#include "platform/host/prefs.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace cabinet {
namespace {

using engine::Resources;
using host::Prefs;
using testing::SizeIs;

TEST(LangueModel, StartsInTheStoredLanguageOrElseTheDevices) {
  using enum host::SystemLanguage;
  struct Case {
    host::SystemLanguage device;
    std::string stored, code;
  };
  // A stored code wins over the device's language, an unknown device language gives en_US, and a
  // stored value that is no language code is passed over in favour of the device.
  for (const auto& [device, stored, code] : {Case{CHINESE_TRADITIONAL, "", "zh_TW"},
                                             {CHINESE, "", "zh_CN"},
                                             {UNKNOWN, "", "en_US"},
                                             {FRENCH, "ms", "ms"},
                                             {FRENCH, "../../secret", "fr"}}) {
    host::Device::inst().language = device;
    // Clears what the case before stored, since an empty `stored` stands for a missing key.
    Prefs::inst().DeleteKey("langue_code");
    if (!stored.empty()) Prefs::inst().SetString("langue_code", stored);
    LangueModel model;
    EXPECT_EQ(model.langueCode(), code);
    model.ChangeLangue(code);
    // Changing to the language already in use must not write to the preferences, so a missing key
    // stays missing.
    EXPECT_EQ(Prefs::inst().GetString("langue_code"), stored);
  }
}

TEST(LangueModel, OnlyArabicRunsFromRightToLeft) {
  const auto drawIn = [](std::string_view code) {
    LangueModel::inst().ChangeLangue(code);
    gfx::Picture picture({80, 40});
    gfx::Canvas(picture).Draw(*gfx::Text::Layout({{"Go!"}}, {}, {80, 40}));
    // Row 40 is one past the last row, so the copy holds the pixels of the whole picture.
    return std::vector(picture.Row(0), picture.Row(40));
  };
  const auto english = drawIn("en_US");
  EXPECT_NE(drawIn("ar"), english);
  EXPECT_EQ(drawIn("fr"), english);
}

TEST(LangueModel, ABadTableCostsOnlyItsBadEntries) {
  const TempFolder root;
  ASSERT_TRUE(WriteFile(root.Path() / "Langue/de_code.xml", R"(<t>
      <t original="a">eins</t> <!-- note --> <t original="a">zwei</t> <t original="b"/> <t>leer</t>
    </t>)"));
  ASSERT_TRUE(WriteFile(root.Path() / "Langue/fr_code.xml", R"(<t><t original="a">un</t>)"));
  Resources::inst().SetRoot(root.Path());

  test::LogCapture log;
  // The order matters. Only de has a readable table; fr is not closed and it has no file, so both
  // must leave the German texts in place. In de the first "a" wins over the second, and the empty
  // "b" falls back to its source.
  for (const char* code : {"de", "fr", "it"}) {
    LangueModel::inst().ChangeLangue(code);
    LangueModel::inst().LoadLangueText();
    EXPECT_EQ(GameText::_("a") + GameText::_("b") + GameText::GEAR_1(), "einsbleer") << code;
  }
  EXPECT_THAT(log.problems, SizeIs(5));
  EXPECT_EQ(log.problems.back(), "un find langue code text @it");
}

}  // namespace
}  // namespace cabinet
