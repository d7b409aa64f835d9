/*
 * Takes marked-up text to coloured spans in two steps: Parse rewrites known bracket tags as angle
 * tags, and ReadRichText cuts the result into spans, keeping a stack of open colours. Parse
 * escapes the characters that ReadRichText treats as special.
 */
#include "platform/toolkit/markup.h"

#include "platform/base/format.h"
#include "platform/base/strings.h"
#include "platform/gfx/palette.h"

namespace cabinet::tk {

MarkupParser::MarkupParser() {
  handlers["color"] = [](std::string_view, bool end, std::string_view color) {
    return end ? "</color>" : fmt::format("<color={}>", color);
  };
}

std::string MarkupParser::Parse(std::string_view markup) const {
  // The ampersand goes first, or the one in a fresh "&lt;" would be escaped again. ReadRichText
  // undoes the two in the opposite order.
  const std::string escaped = ReplaceAll(ReplaceAll(markup, "&", "&amp;"), "<", "&lt;");
  std::string_view rest = escaped;
  std::string rich;
  for (std::size_t close; (close = rest.find(']')) != rest.npos; rest.remove_prefix(close + 1)) {
    // The nearest bracket before the close opens the tag, so "[a [color=red]" keeps "[a " as text.
    const auto open = rest.rfind('[', close);
    std::string_view tag = open == rest.npos ? "" : rest.substr(open + 1, close - open - 1);
    const bool end = tag.starts_with('/');
    if (end) tag.remove_prefix(1);
    const std::string_view tagName = tag.substr(0, tag.find('='));
    if (const auto handler = handlers.find(tagName); handler != handlers.end()) {
      rich += rest.substr(0, open);
      // The limit gives a tag without "=" an empty argument, where substr would otherwise throw
      // for a start past the end.
      rich += handler->second(tagName, end, tag.substr(std::min(tagName.size() + 1, tag.size())));
    } else {
      rich += rest.substr(0, close + 1);
    }
  }
  return rich += rest;
}

std::vector<gfx::TextSpan> ReadRichText(std::string_view richText) {
  constexpr std::string_view COLOR = "color=";
  std::vector<gfx::TextSpan> spans(1);
  // The bottom entry means no colour of its own, and a stray closing tag cannot pop it.
  std::vector<std::optional<Color>> colors(1);
  while (true) {
    const auto open = richText.find('<'), close = richText.find('>', open);
    spans.back().text +=
        ReplaceAll(ReplaceAll(richText.substr(0, open), "&lt;", "<"), "&amp;", "&");
    if (close == richText.npos) return spans;

    const std::string_view tag = richText.substr(open + 1, close - open - 1);
    richText.remove_prefix(close + 1);
    if (tag.starts_with(COLOR)) {
      const auto paint = gfx::Paint::Parse(tag.substr(COLOR.size()));
      // An unreadable colour repeats the current one, so that its closing tag still has an entry
      // to pop.
      colors.push_back(paint ? paint->Resolve() : colors.back());
    } else if (tag == "/color" && colors.size() > 1) {
      colors.pop_back();
    }
    spans.push_back({tag == "br" ? "\n" : "", colors.back()});
  }
}

}  // namespace cabinet::tk
