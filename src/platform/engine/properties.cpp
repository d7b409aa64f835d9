/*
 * Converts XML attributes to typed values and turns bad data into logged errors. The parsers
 * report failure by returning false, on which Read calls Fail; its exception unwinds the whole
 * reading code up to ReadProperties, which adds the file name and logs it. Loaders can therefore
 * read straight on without checking single values.
 */
#include "platform/engine/properties.h"

#include "platform/base/files.h"
#include "platform/base/log.h"
#include "platform/base/strings.h"
#include "platform/gfx/palette.h"

namespace cabinet::engine {
namespace {

// Leaves `value` alone when there is no result.
template <class T>
bool Take(const std::optional<T>& parsed, T& value) {
  if (parsed) value = *parsed;
  return parsed.has_value();
}

template <class Vector>
bool ParseVector(std::string_view text, Vector& value) {
  const auto numbers = Split(text, ',');
  if (std::ssize(numbers) > Vector::length()) return false;
  for (int i = 0; i < std::ssize(numbers); ++i) {
    if (!Take(ParseNumber<float>(numbers[i]), value[i])) return false;
  }
  // One number fills the vector: "2" gives (2, 2, 2). With "1,2", a Vec3 keeps the z it had, so
  // defaults survive.
  if (numbers.size() == 1) value = Vector(value.x);
  return true;
}

}  // namespace

void Properties::Fail(std::string_view why) const {
  throw DataError(fmt::format("{}: <{}>: {}", _node.line, _node.name, why));
}

// Exactly "true" or "false"; other text fails, and leaves `value` false.
bool Properties::Parse(std::string_view text, bool& value) {
  value = text == "true";
  return value || text == "false";
}

bool Properties::Parse(std::string_view text, int& value) {
  return Take(ParseNumber<int>(text), value);
}

bool Properties::Parse(std::string_view text, float& value) {
  return Take(ParseNumber<float>(text), value);
}

bool Properties::Parse(std::string_view text, std::string& value) {
  value = text;
  return true;
}

// "0.5..2" splits at index 3 into 0.5 and 2. Without dots the whole text is read for both ends, so
// "1" gives 1 to 1. A falling range such as "2..1" is refused.
bool Properties::Parse(std::string_view text, FloatRange& value) {
  const std::size_t dots = text.find("..");
  return Parse(text.substr(0, dots), value.min) &&
         Parse(dots == text.npos ? text : text.substr(dots + 2), value.max) &&
         value.min <= value.max;
}

bool Properties::Parse(std::string_view text, Vec2& value) { return ParseVector(text, value); }

bool Properties::Parse(std::string_view text, Vec3& value) { return ParseVector(text, value); }

bool Properties::Parse(std::string_view text, gfx::Paint& value) {
  return Take(gfx::Paint::Parse(text), value);
}

// Dropping empty pieces allows for repeated spaces. The words are views into `text`, which must
// outlive them.
std::vector<std::string_view> Properties::Words(std::string_view text) {
  auto words = Split(text, ' ');
  std::erase(words, "");
  return words;
}

bool ReadProperties(const std::filesystem::path& file,
                    const std::function<void(const Properties&)>& read) {
  // The document lives for this call alone, so `read` must copy the nodes it wants to keep.
  const auto root = ParseXml(ReadFile(file).value_or(""), file.string());
  try {
    // Whatever `read` has filled in before an exception stays filled in; callers go by the result.
    if (root) read(Properties(*root));
  } catch (const DataError& error) {
    Log::Error("{}:{}", file.string(), error.what());
    return false;
  }
  return root.has_value();
}

}  // namespace cabinet::engine
