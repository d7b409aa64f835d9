/*
 * Checks the conversions between text and data: enum names, formatting, JSON, XML, numbers and
 * files. Bad input is expected to come back as an empty result or a false one, and where a reason
 * is logged, a `LogCapture` in the test reads it. The file tests work in a temporary folder of
 * their own.
 */
#include <gtest/gtest.h>

#include "platform/base/files.h"
#include "platform/base/json.h"
#include "platform/base/strings.h"
#include "platform/base/xml.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace cabinet {
namespace {

// The values leave gaps on purpose: 3 lies between two of them and has no name, while -1 and 70
// stretch the range at both ends.
enum class Suit { NONE = -1, HEARTS = 2, SPADES_2 = 70 };

TEST(EnumNames, GoBothWaysAndRefuseGaps) {
  EXPECT_EQ(Format("{1}_{0}", Suit::SPADES_2, Suit::NONE), "NONE_SPADES_2");
  EXPECT_EQ(EnumName(static_cast<Suit>(3)), "3");
  EXPECT_EQ(EnumFromName<Suit>("HEARTS"), Suit::HEARTS);
  EXPECT_FALSE(EnumFromName<Suit>(""));
  EXPECT_FALSE(EnumFromInt<Suit>(3));
  EXPECT_EQ(EnumValues<Suit>().size(), 3u);
}

TEST(Format, SurvivesABadTranslation) {
  test::LogCapture log;
  // `{1}` has no argument, so the whole template comes back, with `{0}` left unfilled too.
  EXPECT_EQ(Format("{0} of {1}", 3), "{0} of {1}");
  EXPECT_EQ(log.problems.size(), 1u);
}

TEST(Json, WritesWhatItReads) {
  const Json json = Json::Object(
      {{"z", 1}, {"a", 1.0}, {"f", 0.1f}, {"list", std::vector{true, false}}, {"e", Suit::HEARTS}});
  // Members keep the order they were given in, a whole float keeps its point, 0.1f is written
  // without its binary tail, and an enum goes out as its number.
  EXPECT_EQ(json.Dump(), R"({"z":1,"a":1.0,"f":0.1,"list":[true,false],"e":2})");
  EXPECT_EQ(Json::Parse(json.Dump()), json);
}

TEST(Json, ReaderLogsWhyAndGivesNothing) {
  struct Case {
    std::string text, why;
  };
  for (const auto& [text, why] : {Case{"{", "parse error"},
                                  {"[]", "expected an object"},
                                  {"{}", "\"n\" is missing"},
                                  {R"({"n":[1.5]})", "\"n\": expected a whole number"},
                                  {R"({"n":[4294967296]})", "out of range"},
                                  {std::string(100000, '['), "nested too deeply"}}) {
    test::LogCapture log;
    EXPECT_FALSE(ReadJson(text, "bad", [](const Json& j) { return j.Get<std::vector<int>>("n"); }));
    EXPECT_TRUE(log.Mentions(why)) << why;
  }
  // Brackets inside a text nest nothing, an escaped quote included.
  EXPECT_EQ(Json::Parse("[\"\\\"" + std::string(100, '[') + "\"]").Items().size(), 1u);
}

TEST(Xml, KnowsItsLines) {
  EXPECT_EQ(ParseXml("<a>\n<!-- -->\n<b c='d'/></a>", "f.xml")->children.at(0).line, 3);
  test::LogCapture log;
  EXPECT_FALSE(ParseXml("<a>\n<b>\n</a>", "f.xml"));
  EXPECT_TRUE(log.Mentions("f.xml:3: "));
}

TEST(Strings, NumbersAreWholeTextsThatFit) {
  EXPECT_EQ(ParseNumber<int>(" -12 "), -12);
  for (auto text : {"", "1x", "1.5", "99999999999"}) EXPECT_FALSE(ParseNumber<int>(text)) << text;
  EXPECT_FALSE(ParseNumber<float>("nan"));
}

TEST(Files, StayInsideTheirRootAndReportFailure) {
  test::TempFolder folder;
  // The last path goes one folder down and two up, which ends outside the root.
  for (auto path : {"", "/etc/passwd", "a/../../b"}) EXPECT_FALSE(PathInside(folder.Path(), path));
  const auto file = *PathInside(folder.Path(), "a/b.txt");
  EXPECT_TRUE(WriteFile(file, "text"));
  EXPECT_EQ(ReadFile(file), "text");
  // `file` is a plain file by now and cannot serve as a folder.
  EXPECT_FALSE(WriteFile(file / "below", "text"));
  EXPECT_FALSE(ReadFile(folder.Path()));

  // The kernel's files do not know their sizes, and a device is not to be replaced.
  EXPECT_EQ(ReadFile("/proc/sys/kernel/ostype"), "Linux\n");
  std::filesystem::create_symlink("/dev/null", folder.Path() / "sink");
  EXPECT_TRUE(WriteFile(folder.Path() / "sink", "text"));
  // Still a device behind the link, so the write went through it and put no plain file in its
  // place.
  EXPECT_TRUE(std::filesystem::is_character_file(folder.Path() / "sink"));
}

}  // namespace
}  // namespace cabinet
