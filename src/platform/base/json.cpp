/*
 * Converts between text and `Json`, with nlohmann's ordered JSON as parser and printer, and
 * implements the checked accessors. Parsing first scans the text for its depth, then lets the
 * library build its own tree, which is copied recursively into `Json`; dumping copies the other
 * way. Accessors check the kind before they use the field that belongs to it, so a mismatch throws
 * instead of giving a default.
 */
#include "platform/base/json.h"

#include <cmath>
#include <nlohmann/json.hpp>

#include "platform/base/strings.h"

namespace cabinet {
namespace {

using Library = nlohmann::ordered_json;

// Copying and freeing a value recurse, so a hostile text must not nest without limit.
constexpr int MAX_DEPTH = 64;

Json FromLibrary(const Library& value) {
  if (value.is_boolean()) return value.get<bool>();
  // The library keeps a non-negative integer as unsigned. One too big for the signed type becomes
  // the nearest real: 18446744073709551615 turns into 18446744073709551616.0 and not -1. This must
  // come before the integer test, which is true for unsigned numbers too.
  if (value.is_number_unsigned() && !std::in_range<std::int64_t>(value.get<std::uint64_t>())) {
    return value.get<double>();
  }
  if (value.is_number_integer()) return value.get<std::int64_t>();
  if (value.is_number()) return value.get<double>();
  if (value.is_string()) return value.get<std::string>();
  if (value.is_array()) {
    std::vector<Json> items;
    for (const Library& item : value) items.push_back(FromLibrary(item));
    return Json::Array(std::move(items));
  }
  if (value.is_object()) {
    std::vector<Json::Member> members;
    for (const auto& [key, member] : value.items()) members.emplace_back(key, FromLibrary(member));
    return Json::Object(std::move(members));
  }
  return {};
}

Library ToLibrary(const Json& json) {
  switch (json.GetKind()) {
    case Json::Kind::NONE: break;
    case Json::Kind::FLAG: return json.As<bool>();
    case Json::Kind::WHOLE: return json.As<std::int64_t>();
    case Json::Kind::REAL: return json.As<double>();
    case Json::Kind::TEXT: return json.As<std::string>();
    case Json::Kind::ARRAY: {
      Library array = Library::array();
      for (const Json& item : json.Items()) array.push_back(ToLibrary(item));
      return array;
    }
    case Json::Kind::OBJECT: {
      Library object = Library::object();
      // Assigning by key merges a name that is listed twice: it keeps its first place and takes
      // its last value.
      for (const auto& [key, member] : json.Members()) object[key] = ToLibrary(member);
      return object;
    }
  }
  return nullptr;
}

std::string_view Describe(Json::Kind kind) {
  // Indexed by the number of the `Kind`, so the names must stay in the enum's order.
  constexpr std::string_view NAMES[] = {"null",          "true or false", "a whole number",
                                        "a real number", "a text",        "an array",
                                        "an object"};
  return NAMES[static_cast<int>(kind)];
}

}  // namespace

Json::Json() = default;
Json::Json(Kind kind, std::int64_t whole) : _kind(kind), _whole(whole) {}
// A flag lives in `_whole` as 0 or 1, where `As<bool>` reads it.
Json::Json(bool flag) : Json(Kind::FLAG, flag) {}
// JSON has no spelling for infinities and NaN.
Json::Json(double real) : _kind(std::isfinite(real) ? Kind::REAL : Kind::NONE), _real(real) {}
// Widening 0.1f directly would give 0.10000000149011612. Going through its shortest text, "0.1",
// gives the double that prints as 0.1.
Json::Json(float real) : Json(ParseNumber<double>(fmt::format("{}", real)).value_or(real)) {}
Json::Json(std::string text) : _kind(Kind::TEXT), _text(std::move(text)) {}
Json::Json(std::string_view text) : Json(std::string(text)) {}
Json::Json(const char* text) : Json(std::string(text)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;
// Compares field by field, so the order of members counts, and a whole 1 differs from a real 1.0.
bool Json::operator==(const Json&) const = default;

Json Json::Array(std::vector<Json> items) {
  Json array(Kind::ARRAY, 0);
  array._items = std::move(items);
  return array;
}

Json Json::Object(std::vector<Member> members) {
  Json object(Kind::OBJECT, 0);
  object._members = std::move(members);
  return object;
}

Json Json::Object() { return Json(Kind::OBJECT, 0); }

namespace {

// Not by the parser's callback, which makes a long list of objects cost the square of its length.
void LimitDepth(std::string_view text) {
  // Counts open brackets outside quoted texts; the 65th level throws. A backslash shields the
  // character after it, so an escaped quote does not end the text. Malformed input is left for the
  // parser to refuse.
  int depth = 0;
  bool isInText = false, isEscaped = false;
  for (const char c : text) {
    if (isEscaped) {
      isEscaped = false;
    } else if (isInText) {
      isEscaped = c == '\\';
      isInText = c != '"';
    } else if (c == '"') {
      isInText = true;
    } else if (c == '[' || c == '{') {
      Require(++depth <= MAX_DEPTH, "nested too deeply");
    } else if (c == ']' || c == '}') {
      --depth;
    }
  }
}

}  // namespace

Json Json::Parse(std::string_view text) {
  LimitDepth(text);
  try {
    return FromLibrary(Library::parse(text));
  } catch (const Library::exception& error) {
    // Drops the library's bracketed exception id, which ends at the first space. Without a space,
    // `npos + 1` wraps to 0 and the message stays whole.
    const std::string_view message = error.what();
    throw DataError(std::string(message.substr(message.find(' ') + 1)));
  }
}

std::string Json::Dump(int indent) const {
  // Bytes that are not valid UTF-8 are written as the replacement character, where the default
  // handler would throw.
  return ToLibrary(*this).dump(indent, ' ', false, Library::error_handler_t::replace);
}

void Json::Expect(Kind kind) const {
  Require(_kind == kind, "expected {}, found {}", Describe(kind), Describe(_kind));
}

double Json::AsReal(double limit) const {
  // No limit is needed here, as every 64-bit integer lies within even a float's range.
  if (_kind == Kind::WHOLE) return static_cast<double>(_whole);
  Expect(Kind::REAL);
  Require(std::abs(_real) <= limit, "{} is out of range", _real);
  return _real;
}

const std::vector<Json>& Json::Items() const {
  Expect(Kind::ARRAY);
  return _items;
}

const std::vector<Json::Member>& Json::Members() const {
  Expect(Kind::OBJECT);
  return _members;
}

const Json& Json::operator[](std::string_view key) const {
  const Json* member = Find(key);
  Require(member != nullptr, "\"{}\" is missing", key);
  return *member;
}

const Json* Json::Find(std::string_view key) const {
  for (const auto& [name, member] : Members()) {
    // The first match ends the search. A null member counts as missing, so `operator[]` throws for
    // it as well.
    if (name == key) return member.IsNull() ? nullptr : &member;
  }
  return nullptr;
}

Json& Json::Push(Json item) {
  Expect(Kind::ARRAY);
  _items.push_back(std::move(item));
  return *this;
}

Json& Json::Set(std::string_view key, Json value) {
  Expect(Kind::OBJECT);
  // A replaced member keeps its place. Each call walks the members, so building a large object
  // this way costs the square of its size.
  for (auto& [name, member] : _members) {
    if (name == key) {
      member = std::move(value);
      return *this;
    }
  }
  _members.emplace_back(key, std::move(value));
  return *this;
}

}  // namespace cabinet
