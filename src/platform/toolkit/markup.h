#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/delegate.h"
#include "platform/gfx/text.h"

namespace cabinet::tk {

/// Turns the bracket markup of texts, "[color=#FF0000]red[/color]", into rich text. That knows
/// "<br>", "<color=…>" and "</color>", with "&lt;" and "&amp;" for the characters themselves.
/// A tag that it does not know stays as it is written.
class MarkupParser {
 public:
  MarkupParser();
  virtual ~MarkupParser() = default;

  std::string Parse(std::string_view markup) const;

 protected:
  /// Gives the rich text for an opening or closing tag. `argument` is what follows "=".
  using TagHandler =
      Delegate<std::string(std::string_view tagName, bool end, std::string_view argument)>;
  std::map<std::string, TagHandler, std::less<>> handlers;
};

/// Colours are written as in packages, and resolved now.
std::vector<gfx::TextSpan> ReadRichText(std::string_view richText);

}  // namespace cabinet::tk
