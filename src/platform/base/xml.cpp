/*
 * Parses text with pugixml and copies its elements into a tree of XmlNode that owns its strings,
 * so the pugixml document can go when ParseXml returns. Convert walks the elements depth first, in
 * document order, and one LineCounter goes through the whole walk to number them. Bad syntax and
 * too deep nesting are both logged with a line and give nothing.
 */
#include "platform/base/xml.h"

#include <algorithm>
#include <pugixml.hpp>

#include "platform/base/log.h"

namespace cabinet {
namespace {

constexpr int MAX_DEPTH = 64;

/// Turns offsets, asked for in rising order, into line numbers.
class LineCounter {
 public:
  explicit LineCounter(std::string_view text) : _text(text) {}

  int LineAt(std::ptrdiff_t offset) {
    // An offset below the last one is raised to it, so the count only moves forward and the text
    // is scanned at most once.
    offset = std::clamp(offset, _offset, std::ssize(_text));
    _line += static_cast<int>(std::count(_text.begin() + _offset, _text.begin() + offset, '\n'));
    _offset = offset;
    return _line;
  }

 private:
  std::string_view _text;
  std::ptrdiff_t _offset = 0;
  int _line = 1;
};

bool Convert(pugi::xml_node element, LineCounter& lines, int depth, XmlNode& node) {
  node.name = element.name();
  node.text = element.text().get();
  node.line = lines.LineAt(element.offset_debug());
  for (auto attribute : element.attributes()) {
    node.attributes.emplace_back(attribute.name(), attribute.value());
  }
  for (auto child : element.children()) {
    if (child.type() != pugi::node_element) continue;
    // The root has depth 0, so 65 levels pass and an element on the 66th fails the whole
    // conversion.
    if (depth == MAX_DEPTH || !Convert(child, lines, depth + 1, node.children.emplace_back())) {
      return false;
    }
  }
  return true;
}

}  // namespace

const std::string* XmlNode::Find(std::string_view attribute) const {
  for (const auto& [key, value] : attributes) {
    if (key == attribute) return &value;
  }
  return nullptr;
}

std::string_view XmlNode::Get(std::string_view attribute, std::string_view fallback) const {
  const std::string* value = Find(attribute);
  return value ? *value : fallback;
}

std::optional<XmlNode> ParseXml(std::string_view text, std::string_view source) {
  LineCounter lines(text);
  pugi::xml_document document;
  const auto result =
      document.load_buffer(text.data(), text.size(), pugi::parse_default, pugi::encoding_utf8);
  if (!result) {
    Log::Error("{}:{}: {}", source, lines.LineAt(result.offset), result.description());
    return std::nullopt;
  }
  pugi::xml_node root = document.last_child();
  while (root && root.type() != pugi::node_element) root = root.previous_sibling();

  XmlNode node;
  if (Convert(root, lines, 0, node)) return node;
  // Offset 0 is raised to the last one asked for, so this logs the line of the last element
  // converted.
  Log::Error("{}:{}: nested too deeply", source, lines.LineAt(0));
  return std::nullopt;
}

}  // namespace cabinet
