/*
 * Puts together the support mail and opens outside pages by handing links to the host. Subject and
 * body are built as plain text; only `SendEmailCross` escapes them, so text that was escaped
 * beforehand would be escaped twice.
 */
#include "ui/dialogs/support_links.h"

#include <cctype>

#include "ads/game_analytics.h"
#include "ads/third_config.h"
#include "platform/base/format.h"
#include "platform/host/device.h"
#include "platform/host/links.h"
#include "platform/host/process.h"
#include "platform/host/screen.h"

namespace cabinet {
namespace {

std::string EscapeUrl(std::string_view text) {
  std::string escaped;
  for (const unsigned char c : text) {
    // Works on bytes, so a space becomes %20 and "é" in UTF-8 becomes %C3%A9. The test against
    // 0x80 comes first because `isalnum` follows the locale and could let part of a multibyte
    // letter through.
    const bool isPlain = c < 0x80 && (std::isalnum(c) || c == '-' || c == '_' || c == '.');
    escaped += isPlain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
  }
  return escaped;
}

}  // namespace

std::string EmailTool::EmailSubject() {
  const auto& app = host::Process::inst();
  return fmt::format("{} V{} {}", app.productName, app.version, host::Device::inst().model);
}

std::string EmailTool::EmailBody(std::string_view firstLine) {
  const auto& device = host::Device::inst();
  const IVec2 screen = host::Screen::inst().size;
  return fmt::format(
      "{}\nApp version={}\nDevice type={}\nDevice model={}\nDevice os={}\nDevice id={}\n"
      "Screen={}*{}\nLauguage={}\n",
      firstLine, host::Process::inst().version, device.type, device.model, device.operatingSystem,
      device.uniqueId, screen.x, screen.y, host::LanguageName(device.language));
}

void EmailTool::SendEmailCross(std::string_view address, std::string_view subject,
                               std::string_view body) {
  // Without the escapes, an `&` in the subject would begin a new field, and the line breaks of the
  // body have no place in a link.
  host::Links::inst().Open(
      fmt::format("mailto:{}?subject={}&body={}", address, EscapeUrl(subject), EscapeUrl(body)));
}

void AppTool::OpenScorePage() {
  host::Links::inst().Open("market://details?id=" + ThirdConfig::Load().androidStoreId);
  GameAnalytics::inst().SendScorePageEvent();
}

}  // namespace cabinet
