/*
 * Holds the translation tables against the texts the program can show, first as data and then laid
 * out. Needed texts come from two places: the code header with the mission file, and the XML of
 * the interface packages. CheckTable compares each language's two tables with them for gaps, stray
 * entries, placeholders and glyphs. The layout tests launch the app, switch the shared LangueModel
 * and then create components, in that order, because the texts are measured in the language set at
 * that time.
 */
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>

#include "i18n/langue_code.h"
#include "i18n/langue_model.h"
#include "platform/base/files.h"
#include "platform/base/json.h"
#include "platform/base/strings.h"
#include "platform/engine/resources.h"
#include "platform/toolkit/controller.h"
#include "platform/toolkit/packages.h"
#include "platform/toolkit/text_field.h"
#include "support/app_test.h"

namespace cabinet {
namespace {

namespace fs = std::filesystem;
using testing::IsEmpty;
using testing::IsSubsetOf;
using Texts = std::set<std::string>;
/// From source text to translation.
using Table = std::map<std::string, std::string>;

constexpr float SMALLEST_FONT = 18;

fs::path Assets() { return engine::Resources::inst().Root(); }

XmlNode ReadXml(const fs::path& file) {
  return ParseXml(ReadFile(file).value(), file.string()).value();
}

Table ReadTable(std::string_view code, std::string_view kind) {
  Table table;
  const XmlNode root = ReadXml(Assets() / Format("Langue/{}_{}.xml", code, kind));
  for (const XmlNode& entry : root.children) {
    const std::string_view source = entry.Get(kind == "ui" ? "source" : "original");
    // An empty text is reported here and never enters the table, so a needed one is reported again
    // as untranslated. Of two entries for one source, the first stays.
    EXPECT_TRUE(!entry.text.empty() && table.emplace(source, entry.text).second)
        << code << ": empty or given twice: " << source;
  }
  return table;
}

/// What goes through `GameText`: the quoted texts of its keys, and the missions.
Texts CodeTexts() {
  Texts texts;
  const std::string header = ReadFile(Assets() / "../src/i18n/game_text.h").value();
  const auto pieces = Split(header, '"');
  // Splitting at quotes puts the quoted parts at odd positions: `f("a") g("b")` gives a at 1 and b
  // at 3. An escaped or unpaired quote in the header would shift the rest, and any other quoted
  // text would count as a key.
  for (std::size_t i = 1; i < pieces.size(); i += 2) texts.emplace(pieces[i]);
  texts.erase("");

  const auto missions = ReadFile(Assets() / "bundle/missionData.json").value();
  EXPECT_TRUE(ReadJson(missions, "missions", [&](const Json& json) {
    for (const auto& [id, mission] : json.Members()) {
      texts.insert({mission.Get<std::string>("name_t"), mission.Get<std::string>("desc_t")});
    }
    return true;
  }));
  return texts;
}

/// Figures, signs and single letters are the same in every language.
bool HasWords(std::string_view text) {
  // In UTF-8, the characters past Latin-1 begin with a byte from 0xC4 on.
  const auto startsLetter = [](unsigned char byte) { return std::isalpha(byte) || byte >= 0xC4; };
  // Continuation bytes lie between 0x80 and 0xBF and are not counted, so "设置" counts 2 and has
  // words, while "A1" counts 1 and has none.
  return std::ranges::count_if(text, startsLetter) > 1;
}

void CollectTexts(const XmlNode& element, Texts& texts) {
  for (const auto& [name, value] : element.attributes) {
    // Keeps what follows the last dot, so "a.title" gives "title". Without a dot, rfind returns
    // npos, adding 1 wraps to 0 and the whole name is kept.
    const std::string property = name.substr(name.rfind('.') + 1);
    if ((property == "text" || property == "title" || property == "prompt") && HasWords(value)) {
      texts.insert(value);
    }
  }
  for (const XmlNode& child : element.children) CollectTexts(child, texts);
}

// Walks the UI folder once, on construction. The folder that holds a file is taken as its package
// and the file's stem as the component, and these two make up its address.
struct PackageTexts {
  PackageTexts() {
    for (const fs::path& file : fs::recursive_directory_iterator(Assets() / "UI")) {
      if (file.extension() != ".xml") continue;
      const std::string name = file.stem(), package = file.parent_path().filename();
      Texts own;
      CollectTexts(ReadXml(file), own);
      all.insert(own.begin(), own.end());
      // This has to follow the insertion into `all`: texts of the editors are known, but not
      // required.
      if (own.empty() || (package + name).find("Edit") != std::string::npos) continue;
      forPlayers.insert(own.begin(), own.end());
      components.push_back(Format("ui://{}/{}", package, name));
    }
  }

  /// With those of the level editors, which need no translation.
  Texts all;
  Texts forPlayers;
  /// The addresses of the components that hold texts for players.
  std::vector<std::string> components;
};

/// Its placeholders and markup tags. A line break is the translator's own choice.
Texts Tokens(std::string_view text) {
  Texts tokens;
  for (std::size_t at = 0; (at = text.find_first_of("{}[]", at)) != text.npos;) {
    // "[b]{0}" gives "[b]" and then "{0}". A stray closing bracket is a token by itself, and an
    // opening one that is never closed takes the rest of the text.
    const std::string_view token = text.substr(at, text.find_first_of("}]", at) - at + 1);
    if (token != "[br]") tokens.emplace(token);
    // An unclosed bracket at position 0 makes the length npos + 1, which wraps to 0 and gives an
    // empty token. Without the minimum of 1 the loop would then never move on.
    at += std::max<std::size_t>(token.size(), 1);
  }
  return tokens;
}

bool HasMissingGlyphs(std::string_view text) {
  return gfx::Text::Layout({{std::string(text)}}, {}, {})->HasMissingGlyphs();
}

/// `english` is the model for placeholders, since some source texts name one value twice.
void CheckTable(const Table& table, Texts needed, const Texts& known, const Table& english) {
  // `needed` is the function's own copy. Each entry strikes out its source, and what is left at
  // the end has no translation.
  for (const auto& [source, text] : table) {
    needed.erase(source);
    EXPECT_TRUE(known.contains(source)) << "nothing shows " << source;
    const auto model = english.find(source);
    // If a source names one value as both {0} and {1} and the English text uses {0} alone, other
    // languages must do so too. A text identical to its source is compared with itself, and so is
    // measured by the source, as are all texts when `english` is empty.
    const bool isSource = model == english.end() || text == source;
    EXPECT_EQ(Tokens(text), Tokens(isSource ? source : model->second)) << text;
    // Catches a placeholder that the English model has but the source lacks, which the comparison
    // above would let through.
    EXPECT_THAT(Tokens(text), IsSubsetOf(Tokens(source))) << text;
    EXPECT_FALSE(HasMissingGlyphs(text)) << text;
  }
  EXPECT_THAT(needed, IsEmpty()) << "these lack a translation";
}

TEST(LangueTables, TranslateEveryTextAndKeepItsPlaceholders) {
  const Texts codeTexts = CodeTexts();
  const PackageTexts packageTexts;
  // One known text from each collector, so that a collector which finds nothing is noticed at
  // once.
  ASSERT_TRUE(codeTexts.contains("设置") && packageTexts.forPlayers.contains("Cancel"));
  const Table english = ReadTable(LangueCode::EN_US, "code");

  for (const auto& [code, name] : LangueDef::LANGUES) {
    SCOPED_TRACE(code);
    LangueModel::inst().ChangeLangue(code);
    EXPECT_FALSE(HasMissingGlyphs(name));
    CheckTable(ReadTable(code, "code"), codeTexts, codeTexts, english);
    // The package texts are themselves in English, so that language may leave them out. The
    // entries it does have are still checked.
    const Texts needed = code == LangueCode::EN_US ? Texts() : packageTexts.forPlayers;
    CheckTable(ReadTable(code, "ui"), needed, packageTexts.all, {});
  }
}

/// Whether the text holds a character of the unified Han block, U+4E00 to U+9FFF.
bool IsChinese(std::string_view text) {
  // Looks at every byte that has two more after it. Continuation bytes stay below 0xC0, so none is
  // mistaken for a lead byte.
  for (std::size_t at = 0; at + 2 < text.size(); ++at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const auto next = static_cast<unsigned char>(text[at + 1]);
    // Three-byte sequences E4 B8 80 to E9 BF BF.
    if ((lead == 0xE4 && next >= 0xB8) || (lead >= 0xE5 && lead <= 0xE9)) return true;
  }
  return false;
}

TEST(LangueTables, SimplifiedChineseShowsEachChineseSourceAsItStands) {
  ASSERT_TRUE(IsChinese("此题无解!") && !IsChinese("、") && !IsChinese("Next Star"));
  for (const auto& [source, text] : ReadTable(LangueCode::ZH_CN, "code")) {
    // Sources without Chinese characters, such as "Next Star", may differ from their text.
    EXPECT_TRUE(!IsChinese(source) || text == source) << text << " in place of " << source;
  }
}

void CollectTinyTexts(const tk::Widget& widget, Texts& tiny) {
  if (const auto* field = dynamic_cast<const tk::TextField*>(&widget)) {
    // Takes the font size of the finished layout, after any shrinking; exactly 18 still passes.
    if (HasWords(field->Text()) && field->Layout().FontSize() < SMALLEST_FONT) {
      tiny.insert(field->Text());
    }
  } else if (const auto* parent = dynamic_cast<const tk::Component*>(&widget)) {
    for (const tk::Widget* child : parent->Children()) CollectTinyTexts(*child, tiny);
  }
}

/// The texts that shrink too far on any page of a component.
Texts TinyTexts(std::string_view url) {
  tk::Component* component = tk::Packages::inst().CreateObject(url);
  Texts tiny;
  CollectTinyTexts(*component, tiny);
  // The component has been measured in its initial state. Now each controller goes through its
  // pages in turn and stays on its last one, so not every combination of pages is seen.
  for (const XmlNode& element : tk::Packages::inst().Find(url)->xml.children) {
    if (element.name != "controller") continue;
    tk::Controller* controller = component->FindController(element.Get("name"));
    for (int page = 0; page < controller->PageCount(); ++page) {
      controller->SetIndex(page);
      CollectTinyTexts(*component, tiny);
    }
  }
  // The component was created here and is released here, once for each address and language.
  component->Dispose();
  return tiny;
}

using LangueLayout = test::AppTest;

TEST_F(LangueLayout, NoTextOfAPackageShrinksTooFarToRead) {
  Driver& app = Launch();
  const PackageTexts packageTexts;
  for (const auto& [code, name] : LangueDef::LANGUES) {
    LangueModel::inst().ChangeLangue(code);
    LangueModel::inst().Init();
    for (const std::string& url : packageTexts.components) {
      EXPECT_THAT(TinyTexts(url), IsEmpty()) << code << " " << url;
    }
    app.Step();
  }
}

TEST_F(LangueLayout, ALabelsFigureFollowsItInReadingOrder) {
  Launch();
  for (const char* code : {LangueCode::DE, LangueCode::AR}) {
    LangueModel::inst().ChangeLangue(code);
    tk::Component* frame = tk::Packages::inst().CreateObject("Common", "FinishLevelFrame");
    // The figure should stand at the left edge in Arabic and to the right of its label in German,
    // so one comparison covers both directions.
    EXPECT_EQ(frame->FindChild<tk::Widget>("txtLevel")->X() < 1, LangueTool::IsRTL(code));
    frame->Dispose();
  }
}

}  // namespace
}  // namespace cabinet
