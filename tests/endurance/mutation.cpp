/*
 * Damages a text in a small, random way. Mutated parses it as JSON and MutatedValue walks down one
 * random path, through MutatedArray and MutatedObject, until something on it is changed. Text that
 * is not JSON, and a few that are, have their characters changed instead.
 */
#include "endurance/mutation.h"

#include <array>

#include "platform/base/json.h"

namespace cabinet::endurance {
namespace {

constexpr std::array NUMBERS{"0",   "1",     "-1",      "2",          "9",           "64",  "1000",
                             "0.5", "1e-30", "1000000", "2147483647", "-2147483648", "1e30"};
constexpr std::array MISFITS{"null", "true", "\"\"", "\"x\"", "[]", "{}", "[[]]", "[null]", "7"};
// Digits fill 40 of the 53 places, so about three draws in four give one.
constexpr std::string_view CHARACTERS = "0123456789012345678901234567890123456789-.,;#|\"[]{} x";

int IndexIn(const auto& list, Random& random) {
  return random.Range(0, static_cast<int>(list.size()));
}

/// For a list or a text that is not empty.
template <class List>
List Rearranged(List list, Random& random) {
  const auto at = list.begin() + IndexIn(list, random);
  // A copy, since the cases below erase or move what the iterator points to. With 1, 2, 3 and the
  // iterator at 2, case 0 leaves 1, 3, case 1 leaves 1, and case 2 gives 1, 2, 2, 3.
  const auto item = *at;
  switch (random.Range(0, 7)) {
    case 0: list.erase(at); break;
    case 1: list.erase(at, list.end()); break;
    case 2: list.insert(at, item); break;
    case 3: list.insert(list.end(), random.Range(1, 100), item); break;
    case 4: list.resize(random.Range(0, 2), item); break;
    case 5: random.Pick(list) = item; break;
    // Both may be the same item, which leaves the list as it was.
    default: std::swap(*at, random.Pick(list));
  }
  return list;
}

std::string MutatedCharacters(std::string text, Random& random) {
  if (text.empty()) return random.Pick(NUMBERS);
  const int at = IndexIn(text, random);
  switch (random.Range(0, 3)) {
    case 0: return text.replace(at, 1, 1, random.Pick(CHARACTERS));
    case 1: return text.replace(at, 1, random.Pick(NUMBERS));
    default: return Rearranged(text, random);
  }
}

Json MutatedValue(const Json& json, Random& random);

Json MutatedArray(std::vector<Json> items, Random& random) {
  if (items.empty()) return Json::Array({Json::Parse(random.Pick(NUMBERS))});
  if (random.Chance(0.3)) return Json::Array(Rearranged(items, random));
  Json& item = random.Pick(items);
  item = MutatedValue(item, random);
  return Json::Array(items);
}

Json MutatedObject(std::vector<Json::Member> members, Random& random) {
  if (members.empty()) return Json();
  const auto member = members.begin() + IndexIn(members, random);
  // About nine times in ten neither draw succeeds, and the change moves down into the member's
  // value.
  if (random.Chance(0.05)) {
    members.erase(member);
  } else if (random.Chance(0.05)) {
    member->first = random.Pick(NUMBERS);
  } else {
    member->second = MutatedValue(member->second, random);
  }
  return Json::Object(members);
}

Json MutatedValue(const Json& json, Random& random) {
  // Drawn again at each level of the walk, so a deep value can also be lost with a parent that is
  // replaced whole.
  if (random.Chance(0.03)) return Json::Parse(random.Pick(MISFITS));
  const bool isSlight = random.Chance(0.5);
  switch (json.GetKind()) {
    case Json::Kind::FLAG: return !json.As<bool>();
    // Strings go through the parser again, so the text "12" can become "14" and a list inside a
    // string can lose an item.
    case Json::Kind::TEXT: return Mutated(json.As<std::string>(), random);
    case Json::Kind::ARRAY: return MutatedArray(json.Items(), random);
    case Json::Kind::OBJECT: return MutatedObject(json.Members(), random);
    case Json::Kind::WHOLE:
      // Moves by at most 3 either way, so 5 becomes 2 to 8 and sometimes stays 5.
      if (isSlight) return json.As<std::int64_t>() + random.Range(-3, 4);
      break;
    case Json::Kind::REAL:
      // The factor is a whole number from -2 to 2, so 1.5 can become -3, 0 or 3.
      if (isSlight) return json.As<double>() * random.Range(-2, 3);
      break;
    case Json::Kind::NONE: break;
  }
  return Json::Parse(random.Pick(NUMBERS));
}

}  // namespace

std::string Mutated(const std::string& text, Random& random) {
  try {
    // The remaining one in twenty skips the parser, so that broken JSON is tried as well.
    if (random.Chance(0.95)) return MutatedValue(Json::Parse(text), random).Dump();
  } catch (const DataError&) {
    // It is not JSON.
  }
  return MutatedCharacters(text, random);
}

}  // namespace cabinet::endurance
