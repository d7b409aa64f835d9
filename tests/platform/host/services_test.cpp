#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "platform/host/calendar.h"
#include "platform/host/clock.h"
#include "platform/host/dispatcher.h"
#include "platform/host/http.h"
#include "platform/host/input.h"
#include "platform/host/links.h"
#include "platform/host/system_language.h"
#include "support/log_capture.h"

namespace cabinet::host {
namespace {

TEST(Calendar, RunsOnWithTheClockIntoALeapDay) {
  Clock::inst().Advance(100);
  Calendar::inst().SetNow({2024, 2, 28, 23, 59, 30});
  Clock::inst().Advance(45);
  const DateTime now = Calendar::inst().Now();
  EXPECT_EQ(now, (DateTime{2024, 2, 29, 0, 0, 15}));
  EXPECT_EQ(now.DayOfYear(), 60);
  EXPECT_EQ(now.AddDays(307).Date(), DateTime::ParseDate("2025-01-01"));
  for (const char* bad : {"2023-02-29", "2024-257-01", "2024-1", "today", ""}) {
    EXPECT_FALSE(DateTime::ParseDate(bad)) << bad;
  }
}

TEST(SystemLanguage, ComesFromALocaleOrAName) {
  using enum SystemLanguage;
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

/// Answers one request on the loopback address.
class OneShotServer {
 public:
  OneShotServer(std::string requestEnd, std::string reply) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    EXPECT_EQ(bind(_socket, reinterpret_cast<sockaddr*>(&address), size), 0);
    getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &size);
    listen(_socket, 1);
    url = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));
    _thread = std::jthread([this, requestEnd, reply] {
      const int client = accept(_socket, nullptr, nullptr);
      for (char c; !_request.ends_with(requestEnd) && read(client, &c, 1) == 1;) _request += c;
      send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
      close(client);
    });
  }
  ~OneShotServer() { close(_socket); }

  std::string Request() {
    shutdown(_socket, SHUT_RDWR);
    _thread.join();
    return _request;
  }

  std::string url;

 private:
  int _socket = socket(AF_INET, SOCK_STREAM, 0);
  std::string _request;
  std::jthread _thread;
};

TEST(Http, PostsAnEscapedFormAndReportsABadStatusOnTheMainThread) {
  setenv("no_proxy", "127.0.0.1", true);
  OneShotServer server("end=", "HTTP/1.0 404 Not Found\r\n\r\nnothing here");
  Http::inst().transport = SendOverNetwork;
  const auto call = Http::inst().Send({server.url, HttpForm{{"a b", "1&2"}, {"end", ""}}});
  for (; !call->isDone; std::this_thread::yield()) Dispatcher::inst().RunPending();

  EXPECT_TRUE(server.Request().ends_with("\r\n\r\na%20b=1%262&end="));
  EXPECT_EQ(call->text, "nothing here");
  EXPECT_EQ(call->error, "HTTP status 404");
  EXPECT_NE(SendOverNetwork({"file:///proc/version"}, {}).error, "");
}

}  // namespace
}  // namespace cabinet::host
