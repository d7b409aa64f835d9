#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace cabinet {

/// An XML element. Comments and declarations are left out.
struct XmlNode {
  std::string name;
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<XmlNode> children;
  /// The element's first piece of text.
  std::string text;
  int line = 0;

  /// The attribute's value, or null.
  const std::string* Find(std::string_view attribute) const;
  std::string_view Get(std::string_view attribute, std::string_view fallback = {}) const;
};

/// The document's last top-level element. Gives nothing, after logging "source:line: why", when the
/// text is malformed.
std::optional<XmlNode> ParseXml(std::string_view text, std::string_view source);

}  // namespace cabinet
