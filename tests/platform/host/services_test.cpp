/*
 * Checks the host's small services one by one: calendar, language detection, pointer input, links
 * and HTTP. Several are process-wide singletons, so a test sets the state it relies on before
 * reading it. Time moves by Advance, input by BeginFrame and HTTP results by RunPending, which
 * keeps each step under the test's control.
 */
#include <gtest/gtest.h>

#include "platform/host/calendar.h"
#include "platform/host/clock.h"
#include "platform/host/dispatcher.h"
#include "platform/host/http.h"
#include "platform/host/input.h"
#include "platform/host/links.h"
#include "platform/host/system_language.h"
#include "support/log_capture.h"
#include "support/one_shot_server.h"

namespace cabinet::host {
namespace {

TEST(Calendar, RunsOnWithTheClockIntoALeapDay) {
  // Advanced before SetNow, so time must count from the moment of setting: 23:59:30 plus 45
  // seconds, not 145.
  Clock::inst().Advance(100);
  Calendar::inst().SetNow({2024, 2, 28, 23, 59, 30});
  Clock::inst().Advance(45);
  const DateTime now = Calendar::inst().Now();
  EXPECT_EQ(now, (DateTime{2024, 2, 29, 0, 0, 15}));
  // 31 days of January and 29 of February make 60; 306 more reach 31 December of the leap year,
  // and the 307th is New Year.
  EXPECT_EQ(now.DayOfYear(), 60);
  EXPECT_EQ(now.AddDays(307).Date(), DateTime::ParseDate("2025-01-01"));
  for (const char* bad : {"2023-02-29", "2024-257-01", "2024-1", "today", ""}) {
    EXPECT_FALSE(DateTime::ParseDate(bad)) << bad;
  }
}

TEST(SystemLanguage, ComesFromALocaleOrAName) {
  using enum SystemLanguage;
  // The whole language code has to match: kok begins with ko but is not Korean.
  for (auto [locale, language] : {std::pair{"zh_TW.UTF-8", CHINESE_TRADITIONAL},
                                  {"zh", CHINESE},
                                  {"de_AT@euro", GERMAN},
                                  {"fr:en", FRENCH},
                                  {"kok_IN", UNKNOWN},
                                  {"C.UTF-8", UNKNOWN}}) {
    EXPECT_EQ(LanguageFromLocale(locale), language) << locale;
  }
  EXPECT_EQ(LanguageName(CHINESE_SIMPLIFIED), "ChineseSimplified");
  EXPECT_EQ(LanguageFromName("CHINESE_SIMPLIFIED"), CHINESE_SIMPLIFIED);
  EXPECT_FALSE(LanguageFromName("Klingon"));
}

TEST(Input, AClickWithinOneFrameGivesBothItsHalves) {
  using enum InputEvent::Type;
  Input input;
  input.Push({PRESS, {10, 36}});
  input.Push({MOVE, {20, 36}});
  input.Push({RELEASE, {30, 36}});
  input.BeginFrame();
  EXPECT_TRUE(input.WasPressed() && input.IsHeld());
  // The press ends what the first frame takes in, so the later move to 20 does not show yet. The y
  // axis is flipped, turning 36 into 1100.
  EXPECT_EQ(input.PointerPosition(), Vec2(10, 1100));
  input.BeginFrame();
  EXPECT_TRUE(input.WasReleased() && !input.IsHeld());
  input.BeginFrame();
  EXPECT_FALSE(input.WasReleased());
}

TEST(Links, TextThatIsNoLinkNeverReachesTheDesktop) {
  for (const char* text : {"--help", "/bin/sh", "", ":x", "readme"}) {
    test::LogCapture log;
    OpenOnDesktop(text);
    EXPECT_TRUE(log.Mentions("not a link")) << text;
  }
}

TEST(Http, PostsAnEscapedFormAndReportsABadStatusOnTheMainThread) {
  test::OneShotServer server("end=", "HTTP/1.0 404 Not Found\r\n\r\nnothing here");
  Http::inst().transport = SendOverNetwork;
  const auto call = Http::inst().Send({server.url, HttpForm{{"a b", "1&2"}, {"end", ""}}});
  // The result arrives through the dispatcher, so this thread must keep running its queue until
  // the call is done.
  for (; !call->isDone; std::this_thread::yield()) Dispatcher::inst().RunPending();

  EXPECT_TRUE(server.Request().ends_with("\r\n\r\na%20b=1%262&end="));
  EXPECT_EQ(call->text, "nothing here");
  EXPECT_EQ(call->error, "HTTP status 404");
  // A file link must fail even though the path can exist, as the transport is for HTTP.
  EXPECT_NE(SendOverNetwork({"file:///proc/version"}, {}).error, "");
}

}  // namespace
}  // namespace cabinet::host
