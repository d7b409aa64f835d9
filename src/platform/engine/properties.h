#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/base/data_error.h"
#include "platform/base/vector.h"
#include "platform/base/xml.h"
#include "platform/engine/resources.h"

namespace cabinet::gfx {
class Paint;
}

namespace cabinet::engine {

/// A number that is drawn anew each time, written "0.5..2", or simply "1".
struct FloatRange {
  float min = 0, max = 0;
};

/// An element of a data file, read as typed values. A value that is not of its type throws a
/// `DataError` that begins with the element's line.
class Properties {
 public:
  explicit Properties(const XmlNode& node) : _node(node) {}

  const XmlNode& Node() const { return _node; }

  /// Sets `value` when the attribute is there. It may be a number, a flag, text, a `FloatRange`, a
  /// vector ("1,2"; one number stands for all, and z may be left out), a `gfx::Paint`, an
  /// enumerator by name, an `Asset` by its path, or a `std::vector` of those, parted by spaces.
  template <class T>
  void Read(std::string_view name, T& value) const {
    const std::string* text = _node.Find(name);
    if (text && !Parse(*text, value)) Fail(fmt::format("bad {}=\"{}\"", name, *text));
  }

  template <class T>
  T Get(std::string_view name, T fallback = {}) const {
    Read(name, fallback);
    return fallback;
  }

  [[noreturn]] void Fail(std::string_view why) const;

 private:
  static bool Parse(std::string_view text, bool& value);
  static bool Parse(std::string_view text, int& value);
  static bool Parse(std::string_view text, float& value);
  static bool Parse(std::string_view text, std::string& value);
  static bool Parse(std::string_view text, FloatRange& value);
  static bool Parse(std::string_view text, Vec2& value);
  static bool Parse(std::string_view text, Vec3& value);
  static bool Parse(std::string_view text, gfx::Paint& value);
  static std::vector<std::string_view> Words(std::string_view text);

  template <NamedEnum E>
  static bool Parse(std::string_view text, E& value) {
    const auto found = EnumFromName<E>(text);
    value = found.value_or(value);
    return found.has_value();
  }

  template <class T>
  static bool Parse(std::string_view text, Asset<T>& value) {
    value = Resources::inst().Load<T>(text);
    return value != nullptr;
  }

  template <class T>
  static bool Parse(std::string_view text, std::vector<T>& values) {
    values.clear();
    for (std::string_view word : Words(text)) {
      if (!Parse(word, values.emplace_back())) return false;
    }
    return !values.empty();
  }

  const XmlNode& _node;
};

/// Hands `read` the file's top element. False, after logging "file:line: why", when the file is not
/// XML or `read` throws a `DataError`.
bool ReadProperties(const std::filesystem::path& file,
                    const std::function<void(const Properties&)>& read);

}  // namespace cabinet::engine
