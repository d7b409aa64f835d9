/*
 * Picks the cell for a new mark by counting how many known solutions it would rule out. The answer
 * and each solution are turned into visits, indexed by cell, which tell how a path goes through
 * it. Cells that do not suit the kind of mark, or lie too close to another mark, drop out. The
 * rest are scored against the solutions, and the best goes into the level's list for that kind.
 */
#include "games/color_fill/marks.h"

#include "games/colourfill/color_fill/rules/arrows.h"
#include "platform/base/enum_names.h"

namespace cabinet::colorfill {
namespace {

/// How a solution goes through one cell.
struct Visit {
  int cell = 0, place = 0, following = 0;
  /// Moves; zero at a path's start and end.
  IVec2 in{}, out{};
  /// Of its path.
  bool isPastLock = false, hasLock = false;
};

/// By cell.
std::vector<Visit> VisitsOf(const LevelData& level, const Paths& paths) {
  // Blocked cells lie on no path and keep place 0, so `PlaceMark` drops them along with the
  // starts.
  std::vector<Visit> visits(level.lstGridData.size());
  for (const CellPath& path : paths) {
    const auto lock = std::ranges::find_if(path, [&](int cell) { return level.IsLockGrid(cell); });
    const int last = static_cast<int>(path.size()) - 1;
    for (int place = 0; place <= last; ++place) {
      const IVec2 here = level.Place(path[place]);
      visits[path[place]] = {.cell = path[place],
                             .place = place,
                             .following = last - place,
                             .in = here - level.Place(path[std::max(place - 1, 0)]),
                             .out = level.Place(path[std::min(place + 1, last)]) - here,
                             .isPastLock = lock < path.begin() + place,
                             .hasLock = lock != path.end()};
    }
  }
  return visits;
}

// At a path's end there is no move out, so just the way in has to agree.
bool Obeys(const Visit& visit, ArrowType arrow) {
  return IsRightLastDirection(arrow, visit.in) &&
         (visit.following == 0 || IsRightNextDirection(arrow, visit.out));
}

std::optional<ArrowType> ArrowFor(const Visit& visit, Mark mark) {
  if (visit.following == 0) return std::nullopt;
  for (ArrowType arrow : EnumValues<ArrowType>()) {
    if (IsBent(arrow) == (mark == Mark::BENT) && Obeys(visit, arrow)) return arrow;
  }
  return std::nullopt;
}

bool IsCrowded(const LevelData& level, int cell) {
  return std::ranges::any_of(level.lstGridData, [&](const Grid& grid) {
    // The cell itself is 0 steps away and counts too, so none gets a second mark.
    return StepsBetween(level.Place(grid.idx), level.Place(cell)) <= 1 &&
           (level.IsKeyGrid(grid.idx) || level.IsLockGrid(grid.idx) ||
            level.IsLimitNumGrid(grid.idx) || level.ArrowAt(grid.idx));
  });
}

bool HasEndNumber(const LevelData& level, const std::vector<Visit>& answer) {
  return std::ranges::any_of(Listed(level.lstLimitNumList),
                             [&](int cell) { return answer[cell].following == 0; });
}

bool Suits(Mark mark, const Visit& answer, bool hasEndNumber) {
  switch (mark) {
    // A 0 rules out the most, and would crowd out every other number.
    case Mark::NUMBER: return answer.place > 1 && (answer.following > 0 || !hasEndNumber);
    // A lock soon bars its path, and its key lies well along another.
    case Mark::LOCK: return answer.following >= 2 && answer.place <= 3 && !answer.hasLock;
    case Mark::KEY: return answer.place > 1 && !answer.hasLock;
    default: return ArrowFor(answer, mark).has_value();
  }
}

bool RulesOut(Mark mark, const Visit& answer, const Visit& other) {
  switch (mark) {
    case Mark::NUMBER: return other.following != answer.following;
    // With no key placed yet, a lock bars nothing in the search. It scores where a solution has
    // more cells behind it than the answer has, since a key on any of those would then be out of
    // reach.
    case Mark::LOCK: return other.following > answer.following;
    case Mark::KEY: return other.isPastLock;
    // `Suits` has let through only cells that have such an arrow, so there is one to read.
    default: return !Obeys(other, *ArrowFor(answer, mark));
  }
}

void Put(LevelData& level, Mark mark, const Visit& answer) {
  // The lists are optional, and the first mark of a kind creates its list.
  const auto list = [](auto& entries) { return entries ? &*entries : &entries.emplace(); };
  switch (mark) {
    case Mark::NUMBER: return list(level.lstLimitNumList)->push_back(answer.cell);
    case Mark::LOCK: return list(level.lstLocks)->push_back(answer.cell);
    case Mark::KEY: return list(level.lstKeys)->push_back(answer.cell);
    default: return list(level.lstArrowList)->push_back({answer.cell, *ArrowFor(answer, mark)});
  }
}

}  // namespace

bool PlaceMark(LevelData& level, Mark mark, const std::vector<Paths>& solutions, Random& random) {
  std::vector<Visit> places = VisitsOf(level, PathsOf(level));
  // Has to come before the erasing and shuffling, while `places` is still indexed by cell.
  const bool hasEndNumber = HasEndNumber(level, places);
  std::erase_if(places, [&](const Visit& answer) {
    return answer.place == 0 || !Suits(mark, answer, hasEndNumber) || IsCrowded(level, answer.cell);
  });
  if (places.empty()) return false;
  random.Shuffle(places);

  std::vector<int> ruledOut(places.size());
  for (const Paths& solution : solutions) {
    const std::vector<Visit> other = VisitsOf(level, solution);
    for (std::size_t i = 0; i < places.size(); ++i) {
      ruledOut[i] += RulesOut(mark, places[i], other[places[i].cell]);
    }
  }
  // The first of the highest scores wins, so the shuffle settles ties. Without solutions all
  // scores are 0 and the choice is random.
  Put(level, mark, places[std::ranges::max_element(ruledOut) - ruledOut.begin()]);
  return true;
}

}  // namespace cabinet::colorfill
