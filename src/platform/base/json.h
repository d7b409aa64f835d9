#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/base/data_error.h"
#include "platform/base/log.h"

namespace cabinet {

/// A JSON value that keeps the order of its members, and whole numbers apart from reals ("1" and
/// "1.0"). Reading a value as what it is not throws a `DataError`: read inside `ReadJson`.
///
///     Json::Object({{"col", 5}, {"cells", cells}}).Dump();
class Json {
 public:
  enum class Kind { NONE, FLAG, WHOLE, REAL, TEXT, ARRAY, OBJECT };
  using Member = std::pair<std::string, Json>;

  Json();
  Json(bool flag);
  template <std::integral T>
  Json(T whole) : Json(Kind::WHOLE, static_cast<std::int64_t>(whole)) {}
  /// Written as its number.
  template <NamedEnum E>
  Json(E value) : Json(static_cast<std::int64_t>(value)) {}
  Json(double real);
  /// Written with the fewest digits that give the same float back.
  Json(float real);
  Json(std::string text);
  Json(std::string_view text);
  Json(const char* text);
  template <class T>
  Json(const std::vector<T>& items) : Json(Kind::ARRAY, 0) {
    for (const auto& item : items) Push(Json(item));
  }
  static Json Array(std::vector<Json> items = {});
  static Json Object(std::vector<Member> members);
  static Json Object();

  // Out of line, to keep the recursive type's code out of every reader's object file.
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  /// Throws a `DataError` when the text is not JSON.
  static Json Parse(std::string_view text);
  /// On one line, or on many when an indent is given.
  std::string Dump(int indent = -1) const;

  Kind GetKind() const { return _kind; }
  bool IsNull() const { return _kind == Kind::NONE; }

  /// As `bool`, an integer (which must fit), an enumerator by number (which must exist), a real
  /// (from any number), `std::string`, or a `std::vector` of those.
  template <class T>
  T As() const;

  const std::vector<Json>& Items() const;
  const std::vector<Member>& Members() const;
  /// A member that must be there.
  const Json& operator[](std::string_view key) const;
  /// A member that may be missing or null.
  const Json* Find(std::string_view key) const;

  /// `(*this)[key].As<T>()`, with the key named in the error.
  template <class T>
  T Get(std::string_view key) const;
  /// The same for a member that may be missing or null.
  template <class T>
  T Get(std::string_view key, T fallback) const {
    return Find(key) ? Get<T>(key) : std::move(fallback);
  }

  /// What `read` makes of each item of an array.
  template <class Read>
  auto AsList(Read read) const {
    std::vector<std::invoke_result_t<Read, const Json&>> list;
    for (const Json& item : Items()) list.push_back(read(item));
    return list;
  }
  /// The same for a member, which may be missing or null.
  template <class Read>
  auto GetList(std::string_view key, Read read) const {
    return Find(key) ? (*this)[key].AsList(read) : Array().AsList(read);
  }

  /// Appends to an array.
  Json& Push(Json item);
  /// Sets a member of an object; a new one goes last.
  Json& Set(std::string_view key, Json value);

  bool operator==(const Json&) const;

 private:
  Json(Kind kind, std::int64_t whole);
  void Expect(Kind kind) const;
  double AsReal(double limit) const;

  Kind _kind = Kind::NONE;
  std::int64_t _whole = 0;
  double _real = 0;
  std::string _text;
  std::vector<Json> _items;
  std::vector<Member> _members;
};

template <class T>
T Json::As() const {
  if constexpr (std::same_as<T, bool>) {
    Expect(Kind::FLAG);
    return _whole != 0;
  } else if constexpr (std::integral<T>) {
    Expect(Kind::WHOLE);
    Require(std::in_range<T>(_whole), "{} is out of range", _whole);
    return static_cast<T>(_whole);
  } else if constexpr (NamedEnum<T>) {
    const auto value = EnumFromInt<T>(As<int>());
    Require(value.has_value(), "{} is not a known value", _whole);
    return *value;
  } else if constexpr (std::floating_point<T>) {
    return static_cast<T>(AsReal(std::numeric_limits<T>::max()));
  } else if constexpr (std::same_as<T, std::string>) {
    Expect(Kind::TEXT);
    return _text;
  } else {
    T list;
    for (const Json& item : Items()) list.push_back(item.As<typename T::value_type>());
    return list;
  }
}

template <class T>
T Json::Get(std::string_view key) const {
  const Json& member = (*this)[key];
  try {
    return member.As<T>();
  } catch (const DataError& error) {
    throw DataError(fmt::format("\"{}\": {}", key, error.what()));
  }
}

/// Parses the text and gives what `read` makes of it. Gives nothing, after logging an error that
/// begins with `what`, when the text is not JSON or `read` throws a `DataError`.
///
///     return ReadJson(text, "@FlowIOManager bad level", [](const Json& json) {
///       const int size = json.Get<int>("size");
///       Require(size > 0, "the board is empty");
///       return FlowLevelData{size};
///     });
template <class Read>
auto ReadJson(std::string_view text, std::string_view what, Read read)
    -> std::optional<std::decay_t<decltype(read(Json()))>> {
  try {
    return read(Json::Parse(text));
  } catch (const DataError& error) {
    Log::Error("{}: {}", what, error.what());
    return std::nullopt;
  }
}

}  // namespace cabinet
