#include "games/tangram/classic_silhouettes.h"

#include <iostream>
#include <limits>
#include <map>
#include <set>
#include <utility>

#include "games/packing/boards.h"

namespace cabinet::tangram {
namespace {

using levels::Campaign, levels::Candidate, packing::CellSet;

/// Room enough around the silhouette that nothing is laid off its edge.
constexpr int CANVAS_UNITS = 40, CANVAS = CANVAS_UNITS * SPOTS_PER_UNIT;
constexpr int LAYINGS_COMPARED = 16;
/// The most that a silhouette may fill of its box, and how far it may lean to wide or tall.
constexpr double MOST_FILL = 0.85, MOST_STRETCH = 2.2;
/// Past this, even a first level is a mere box.
constexpr double MOST_FILL_AT_FIRST = 0.95;

/// Each way that the piece can lie, in the pictures of `RegionOfPicture`.
std::span<const std::string_view> WaysOf(ClassicPiece piece) {
  static const std::array<std::vector<std::string_view>, 5> WAYS{{
      {"#p p.", "q# .q", "b. #b", ".d d#"},
      {"db", "qp", "d q", "b p"},
      {"p", "q", "b", "d"},
      {"#"},
      {"qb", "dp", "b q", "d p"},
  }};
  return WAYS[static_cast<int>(piece)];
}

/// The spots across the three edges of a spot's triangle.
std::array<IVec2, 3> Neighbours(IVec2 spot) {
  const IVec2 center = spot / SPOTS_PER_UNIT * SPOTS_PER_UNIT + SPOTS_PER_UNIT / 2;
  const IVec2 out = spot - center, along{-out.y, out.x};
  return {center - along, center + 3 * out, center + along};
}

Region Shifted(Region region, IVec2 units) {
  for (IVec2& spot : region) spot += units * SPOTS_PER_UNIT;
  return region;
}

/// Across an upright line, which takes x in spots to `axis` less x. An axis of whole units keeps
/// the grid: mirroring is then about a whole or a half unit.
Region Mirrored(Region region, int axis) {
  for (IVec2& spot : region) spot.x = axis - spot.x;
  return region;
}

bool IsSame(const Region& a, const Region& b) {
  return packing::Moved(a, {}) == packing::Moved(b, {});
}

int Touching(const Region& a, const Region& b) {
  const CellSet other(b);
  int contact = 0;
  for (IVec2 spot : a) {
    for (IVec2 next : Neighbours(spot)) contact += other.Has(next);
  }
  return contact;
}

class Laying {
 public:
  bool IsEmpty() const { return _result.board.empty(); }
  const Silhouette& Result() const { return _result; }

  /// Puts one of the choices down, the snugger the likelier. False when there was none.
  bool PutOne(std::vector<std::vector<Region>> choices, Random& random) {
    std::vector<double> weights;
    double total = 0;
    for (const auto& choice : choices) {
      int contact = 0;
      for (const Region& piece : choice) contact += Contact(piece);
      total += weights.emplace_back(static_cast<double>(contact * contact));
    }
    if (choices.empty()) return false;
    // Nothing is down yet to be snug against.
    if (total == 0) weights.assign(choices.size(), total = 1);
    double pick = random.Value() * total;
    std::size_t chosen = 0;
    while (chosen + 1 < choices.size() && (pick -= weights[chosen]) >= 0) ++chosen;
    for (const Region& piece : choices[chosen]) Put(piece);
    return true;
  }

  /// Where a piece lying that way could go, shifted by whole units, without leaving the canvas
  /// or covering what is down already.
  std::vector<Region> Places(const Region& piece) const {
    if (IsEmpty()) return {Shifted(piece, IVec2(CANVAS_UNITS / 2))};
    std::vector<Region> places;
    const IVec2 least = _least / SPOTS_PER_UNIT - 3, most = _most / SPOTS_PER_UNIT + 1;
    for (int y = least.y; y <= most.y; ++y) {
      for (int x = least.x; x <= most.x; ++x) {
        Region place = Shifted(piece, {x, y});
        if (IsFree(place) && Contact(place) > 0) places.push_back(std::move(place));
      }
    }
    return places;
  }

  bool IsFree(const Region& piece) const {
    return std::ranges::all_of(piece, [&](IVec2 spot) {
      return spot.x >= 0 && spot.y >= 0 && spot.x < CANVAS && spot.y < CANVAS && !_filled.Has(spot);
    });
  }

  int Contact(const Region& piece) const {
    int contact = 0;
    for (IVec2 spot : piece) {
      for (IVec2 next : Neighbours(spot)) contact += _filled.Has(next);
    }
    return contact;
  }

 private:
  void Put(const Region& piece) {
    for (IVec2 spot : piece) {
      _filled.Set(spot, true);
      _least = glm::min(_least, spot);
      _most = glm::max(_most, spot);
    }
    _result.board.insert(_result.board.end(), piece.begin(), piece.end());
    _result.pieces.push_back(piece);
  }

  CellSet _filled{IVec2(CANVAS), false};
  IVec2 _least{CANVAS}, _most{0};
  Silhouette _result;
};

Region Lying(ClassicPiece piece, Random& random) {
  return RegionOfPicture(random.Pick(WaysOf(piece)));
}

/// A piece and its mirror image, apart and touching what holds them.
std::vector<std::vector<Region>> PairChoices(const Laying& laying, const Region& piece, int axis) {
  std::vector<std::vector<Region>> choices;
  const auto tryPlace = [&](const Region& place) {
    const Region image = Mirrored(place, axis);
    if (!laying.IsFree(image)) return;
    for (IVec2 spot : place) {
      if (std::ranges::count(image, spot) > 0) return;
    }
    const int between = Touching(place, image);
    if (laying.IsEmpty() ? between == 0 : laying.Contact(image) + between == 0) return;
    choices.push_back({place, image});
  };
  if (laying.IsEmpty()) {
    // The first pair meets at the axis, one side of it and then the other.
    for (int y = 0; y < 3; ++y) {
      for (int x = -4; x < 2; ++x)
        tryPlace(Shifted(piece, IVec2(axis / 2 / SPOTS_PER_UNIT + x, CANVAS_UNITS / 2 + y)));
    }
  } else {
    for (const Region& place : laying.Places(piece)) tryPlace(place);
  }
  return choices;
}

/// The ways of a piece that lie astride the axis as their own mirror image.
std::vector<std::vector<Region>> AxisChoices(const Laying& laying, ClassicPiece piece, int axis) {
  std::vector<std::vector<Region>> choices;
  for (std::string_view way : WaysOf(piece)) {
    const Region lying = RegionOfPicture(way);
    const std::vector<Region> places =
        laying.IsEmpty() ? std::vector<Region>{} : laying.Places(lying);
    for (const Region& place : places) {
      if (IsSame(place, Mirrored(place, axis))) choices.push_back({place});
    }
    if (laying.IsEmpty()) {
      const int width = SizeInUnits(lying).x * SPOTS_PER_UNIT;
      if ((axis - width) % (2 * SPOTS_PER_UNIT) != 0) continue;
      const Region place = Shifted(lying, {(axis - width) / 2 / SPOTS_PER_UNIT, CANVAS_UNITS / 2});
      if (IsSame(place, Mirrored(place, axis))) choices.push_back({place});
    }
  }
  return choices;
}

std::vector<std::vector<Region>> FreeChoices(const Laying& laying, ClassicPiece piece,
                                             Random& random) {
  std::vector<std::vector<Region>> choices;
  for (Region& place : laying.Places(Lying(piece, random))) choices.push_back({std::move(place)});
  return choices;
}

bool IsTidy(const Region& board) {
  const auto outline = Trace(board);
  if (!outline || !outline->holes.empty()) return false;
  const Vec2 size(SizeInUnits(board));
  return std::max(size.x, size.y) / std::min(size.x, size.y) <= MOST_STRETCH;
}

/// The best share of the board that some upright axis mirrors onto the board.
double Symmetry(const Region& board) {
  const CellSet spots(board);
  const IVec2 least = packing::Corner(board), most = least + packing::Extent(board) - 1;
  // A board that is mirrored exactly is so about the middle of its extremes.
  const int middle = (least.x + most.x) / SPOTS_PER_UNIT * SPOTS_PER_UNIT;
  int best = 0;
  for (int axis = middle - 2 * SPOTS_PER_UNIT; axis <= middle + 2 * SPOTS_PER_UNIT;
       axis += SPOTS_PER_UNIT) {
    const auto mirrored = std::ranges::count_if(board, [&](IVec2 spot) {
      return spots.Has({axis - spot.x, spot.y});
    });
    best = std::max(best, static_cast<int>(mirrored));
  }
  return static_cast<double>(best) / static_cast<double>(board.size());
}

/// A convex outline, which after the first mode shows none of a figure's shape.
bool IsConvex(const Region& board) {
  const geo::Polygon outline = Trace(board).value().outer;
  for (std::size_t i = 0; i < outline.vertices.size(); ++i) {
    const geo::Point in = outline.Edge(i).Delta();
    const geo::Point out = outline.Edge((i + 1) % outline.vertices.size()).Delta();
    if (geo::Cross(in, out) < 0) return false;
  }
  return true;
}

/// Covers a board exactly with the pieces of a kit, each lying any way.
class Tiling {
 public:
  Tiling(const Region& board, std::span<const ClassicPiece> kit, Random& random)
      : _free(board), _order(packing::Moved(board, {})) {
    for (ClassicPiece piece : kit) ++_left[static_cast<int>(piece)];
    for (int kind = 0; kind < std::ssize(_ways); ++kind) {
      for (std::string_view way : WaysOf(static_cast<ClassicPiece>(kind))) {
        _ways[kind].push_back(packing::Moved(RegionOfPicture(way), {}));
      }
      random.Shuffle(_ways[kind]);
    }
    random.Shuffle(_kinds);
  }

  /// Nothing when no cover turned up within the tries allowed.
  std::optional<std::vector<Region>> Run() {
    if (!Fill(0)) return std::nullopt;
    return _pieces;
  }

 private:
  static constexpr int MOST_TRIES = 200000;

  bool Fill(std::size_t from) {
    while (from < _order.size() && !_free.Has(_order[from])) ++from;
    if (from == _order.size()) return true;
    // The first free spot in reading order is the first of whichever piece covers it.
    const IVec2 target = _order[from];
    for (int kind : _kinds) {
      if (_left[kind] == 0) continue;
      for (const Region& way : _ways[kind]) {
        const IVec2 shift = target - way.front();
        if (shift.x % SPOTS_PER_UNIT != 0 || shift.y % SPOTS_PER_UNIT != 0) continue;
        Region piece = packing::Moved(way, shift);
        if (!std::ranges::all_of(piece, [&](IVec2 spot) { return _free.Has(spot); })) continue;
        if (++_tries > MOST_TRIES) return false;
        Set(piece, false);
        --_left[kind];
        _pieces.push_back(std::move(piece));
        if (Fill(from + 1)) return true;
        Set(_pieces.back(), true);
        _pieces.pop_back();
        ++_left[kind];
      }
    }
    return false;
  }

  void Set(const Region& piece, bool isFree) {
    for (IVec2 spot : piece) _free.Set(spot, isFree);
  }

  CellSet _free;
  Region _order;
  std::array<int, 5> _left{}, _kinds{0, 1, 2, 3, 4};
  std::array<std::vector<Region>, 5> _ways;
  std::vector<Region> _pieces;
  int _tries = 0;
};

/// Things drawn at the pieces' own scale, in the pictures of `RegionOfPicture`, with the pieces
/// that fill them. Each joins the first stage that takes as many pieces, spans its difficulty and
/// is not yet full; a stage lays silhouettes of its own only for the places left over.
struct Drawing {
  std::string_view name, kit, picture;
};

// clang-format off
constexpr Drawing DRAWINGS[] = {
// The first mode's figures, of three to six pieces.
{"heart", "LLMM", R"(
  dbdb
  q##p
  .qp.)"},
{"boat", "LMPP", R"(
  .b..
  .#b.
  q##p)"},
{"cottage", "LLQQ", R"(
  .db.
  d##b
  .##.)"},
{"chevron", "LLQQ", R"(
  .db.
  d##b
  #..#)"},
{"spruce", "LLQQQ", R"(
  .d#b.
  d###b
  ..#..)"},
{"letter D", "LMPSS", R"(
  #b
  ##
  #p)"},
{"letter B", "LLLLMM", R"(
  ##b
  ##p
  ##b
  ##p)"},
{"kitten", "LLMMPP", R"(
  b..d
  ####
  q##p)"},
{"spinning top", "MMMPP", R"(
  .db.
  q##p
  .qp.)"},
{"tulip", "LLQQ", R"(
  b..d
  #bd#
  .##.)"},
{"acorn", "LLMMM", R"(
  d##b
  q##p
  .qp.)"},
{"flag", "QQQS", R"(
  #b
  #.
  #.)"},
{"spool", "LLMMPP", R"(
  q##p
  .##.
  d##b)"},
{"bookmark", "LLSS", R"(
  ##
  ##
  pq)"},
{"lightning", "LLQPS", R"(
  .d#.
  d##p
  .dp.
  dp..)"},
{"letter R", "LLMQS", R"(
  ##b
  ##p
  #b.)"},
{"letter N", "QQQQP", R"(
  #b#
  #q#)"},
{"question mark", "LMQQS", R"(
  d#b
  ..#
  .d#
  .#.)"},
{"witch hat", "LMQQP", R"(
  ..b.
  .d#.
  ####)"},
{"balloon", "LMPPS", R"(
  d#b
  q#p
  .qb
  ..q)"},
{"tent", "LMQPS", R"(
  ..b..
  .d#b.
  d#.#b)"},
{"pencil", "LMQSS", R"(
  ##
  ##
  qp)"},
{"letter K", "LQQSS", R"(
  #d
  ##
  #b)"},
{"plus sign", "LQQSS", R"(
  .#.
  ###
  .#.)"},
{"trumpet", "LMQSS", R"(
  ...d
  ####
  ...q)"},
{"broom", "LLQQS", R"(
  ..#.
  ..#.
  .d#.
  d##b)"},
{"shovel", "LMQQSS", R"(
  .#.
  .#.
  d#b
  q#p)"},
{"pie", "MMQPPS", R"(
  d#b
  #p.
  q#p)"},
{"bucket", "LLLMPP", R"(
  ####
  q##p
  .##.)"},
{"pinwheel", "LLLLLL", R"(
  ...d..
  ..d#..
  q###b.
  .q###b
  ..#p..
  ..p...)"},
{"letter M", "QQQQPP", R"(
  #bd#
  #qp#)"},
{"chick", "LLMQQS", R"(
  ..#b
  .##.
  ###.
  .#..)"},
{"eiffel tower", "QQQQSS", R"(
  .#.
  d#b
  #.#)"},
{"chess knight", "LLLLQS", R"(
  .#b.
  d##b
  ..##
  .###)"},
{"dagger", "LMMQQS", R"(
  .#.
  ###
  .#.
  .#.
  .q.)"},
{"volcano", "LLLLSS", R"(
  ..bd..
  .d##b.
  d####b)"},
{"speech bubble", "LMMQQS", R"(
  ###
  ###
  .p.)"},
{"feather", "LMMQSS", R"(
  ..d#
  .d#p
  d#p.
  p...)"},
{"mitten", "LLLLSS", R"(
  .##
  ###
  .##
  .##)"},
// The second's, of seven.
{"letter T", "MQQQPSS", R"(
  ###
  .#.
  .#.
  .#.)"},
{"cake", "LLLQQSS", R"(
  ..#..
  .###.
  #####)"},
{"letter G", "MMQQQPP", R"(
  d#b
  #..
  #.#
  q#p)"},
{"letter Y", "LMQSSSS", R"(
  #.#
  q#p
  .#.
  .#.)"},
{"fish", "LLMQPSS", R"(
  .db.
  d##p
  q##b
  .qp.)"},
{"swan", "LLMQPSS", R"(
  q#..
  .#.d
  .###
  .q#p)"},
{"cat", "LLMQPSS", R"(
  bd..
  ##..
  .##.
  d##b)"},
{"chair", "LLMQPSS", R"(
  #...
  #...
  ####
  #..#)"},
{"duck", "LLMQPSS", R"(
  .#..
  q#..
  .###b
  .q#p.)"},
{"letter U", "LLMQPSS", R"(
  #..#
  #..#
  ####)"},
{"digit 7", "LLMQPSS", R"(
  ####
  ..d#
  .d#.
  .#..)"},
{"cursor", "LLLLLQS", R"(
  b...
  #b..
  ##b.
  ###b
  #q#.
  ..qb)"},
{"letter J", "MMMQQPS", R"(
  .##
  ..#
  ..#
  d##)"},
{"letter C", "MMQPPSS", R"(
  d##
  #..
  q##)"},
{"letter X", "LMPSSSS", R"(
  b.d
  q#p
  d#b
  p.q)"},
{"pawn", "LLMQPSS", R"(
  d#b
  q#p
  .#.
  ###)"},
{"bomb", "LMQPPPP", R"(
  ...d
  d#dp
  ###.
  q#p.)"},
{"digit 9", "LLMQPSS", R"(
  d#b
  ###
  .d#
  .#p)"},
{"megaphone", "LLMQPSS", R"(
  ..d#
  ####
  .#q#)"},
{"lantern", "LLMQPSS", R"(
  .#.
  d#b
  ##p
  q#.
  .#.)"},
{"apple", "LLMPPSS", R"(
  .#.
  d#b
  ###
  q#p)"},
{"seagull", "LLMQPSS", R"(
  #b..d#
  q#bd#p
  ..qp..)"},
{"rocket", "LLMMMQQ", R"(
  .db.
  .##.
  .##.
  d##b
  q..p)"},
{"high heel", "LMMQPSS", R"(
  #....
  ##b..
  #.q##)"},
{"letter P", "LLMQPSS", R"(
  ##b
  ##p
  ##.
  #..)"},
{"digit 6", "LLMQPSS", R"(
  d#.
  #..
  ###
  ##p)"},
{"anvil", "LLMQPSS", R"(
  ###b
  .##.
  d##.)"},
{"letter A", "LLMQPSS", R"(
  .#.
  d#b
  ###
  #.#)"},
{"boot", "LLMQPSS", R"(
  ##..
  ##b.
  ###b)"},
{"screw", "LLMQPSS", R"(
  d##b
  .##.
  .##.
  .qp.)"},
{"dove", "LLMQPSS", R"(
  ..#b.
  d###b
  .q##.)"},
{"camel", "LLLQQPS", R"(
  ...#b
  .d##.
  d###.
  #..#.)"},
{"leaf", "LLMQPSS", R"(
  ..d#
  .d##
  d##p
  qp..)"},
{"kneeling man", "LLMQPSS", R"(
  .#.
  d#b
  ##.
  ###)"},
{"penguin", "LLQPPSS", R"(
  .##.
  d##b
  .##.
  .#..)"},
{"moustache", "LLMQPSS", R"(
  b...d
  #b.d#
  q###p)"},
{"double arrow", "MQPPPSS", R"(
  d#b
  .#.
  .#.
  q#p)"},
{"kite", "LLLLQPS", R"(
  .db.
  d##b
  q##p
  .#p.
  .q#.
  ..q.)"},
{"tugboat", "LMMQPSS", R"(
  .#...
  .##..
  q###p)"},
// Some fillings of the pine rate 3, as the stage before takes them: last in the list, the pine
// finds that stage full.
{"pine", "LLMPPSS", R"(
  .db.
  .##.
  d##b
  .##.)"},
// The third's, of eight to ten.
{"chess queen", "LLLMQPSS", R"(
  b#d
  ###
  q#p
  .#.
  d#b)"},
{"letter S", "LMMMQQPS", R"(
  d##
  q#b
  .q#
  ##p)"},
{"carp", "LLMQPSSLSS", R"(
  .d#b.d
  ######
  .q#p.q)"},
{"snowman", "LMMMQPSS", R"(
  d#b
  q#p
  d#b
  q#p)"},
{"t-shirt", "LLLLMMQPSS", R"(
  d#.#b
  q###p
  .###.
  .###.)"},
{"fox", "LLMQPSSM", R"(
  b.d..
  q#p..
  .##b.
  .###b)"},
{"digit 5", "LMMMQQQPS", R"(
  ###
  #..
  q#b
  ..#
  ##p)"},
{"letter W", "LMMQQQPSS", R"(
  #...#
  #.#.#
  q###p)"},
{"teapot", "LLMQPSSLL", R"(
  .db..
  d##b.
  #####
  q##p.)"},
{"bird", "LLMQPSSM", R"(
  b....d
  #b..d#
  .####.
  ..qp..)"},
{"bottle", "LLMQPSSL", R"(
  .#.
  .#.
  d#b
  ###
  ###)"},
{"letter F", "LLMQPSSMSS", R"(
  ####
  #...
  ###.
  #...
  #...)"},
{"turtle", "LLMQPSSPMQ", R"(
  .d##bd
  d#####
  .#..#.)"},
{"umbrella", "LLMQPSSLSS", R"(
  .d##b.
  d####b
  ..#...
  ..#...
  .qp...)"},
{"snail", "LLMQPSSLMP", R"(
  .d#b..
  d###bd
  #####p)"},
{"key", "LLMQPSSLPP", R"(
  d#b...
  ######
  q#p#.#)"},
{"digit 1", "LLMQPSSLMP", R"(
  .d#.
  d##.
  .##.
  .##.
  ####)"},
{"rake", "LLLMMQSSSS", R"(
  #.#.#
  #####
  ..#..
  ..#..
  ..#..)"},
{"whale", "LLMQPSSLL", R"(
  .d#b.d
  d#####
  q###p.)"},
{"bow tie", "LLMQPSSMPP", R"(
  #b.d#
  #####
  #p.q#)"},
{"scooter", "MMQQPPSSSS", R"(
  ....#
  ....#
  ....#
  d####b)"},
{"letter V", "LLMQPSSMQ", R"(
  ##..##
  q#..#p
  .q##p.)"},
{"digit 4", "LLMQPSSP", R"(
  .d#.
  d##.
  ####
  ..#.)"},
{"hammer", "LLMQPSSLQ", R"(
  d###b
  #####
  ..#..
  ..#..)"},
{"butterfly", "LMMQQPSS", R"(
  #bd#
  .##.
  #pq#)"},
{"music note", "LLMQPSSMS", R"(
  ..#b.
  ..##b
  ..#..
  d##..
  q#p..)"},
{"saw", "LLLMMQPS", R"(
  #.....
  ######
  #qpqpq)"},
{"chess king", "LLMQQQPSS", R"(
  .#.
  ###
  .#.
  d#b
  ###)"},
{"stairs", "LLMQPSSMQ", R"(
  ...#
  ..##
  .###
  ####)"},
{"check mark", "LLMQPSSLS", R"(
  ....d#
  b..d#p
  #bd#p.
  q##p..)"},
{"truck", "LLMQPSSLS", R"(
  ###b.
  #####
  .#.#.)"},
{"crescent", "LLMQPSSLP", R"(
  .d##
  d#p.
  ##..
  q#b.
  .q##)"},
{"digit 3", "MMQQQQPP", R"(
  ##b
  .d#
  .q#
  ##p)"},
{"factory", "LLMQPSSLP", R"(
  b.b.#
  #b#b#
  #####)"},
{"plane", "LLMQPSSLSS", R"(
  ..#..
  .d#b.
  d###b
  ..#..
  .###.)"},
{"mountains", "LLMQPSSLSS", R"(
  .db...
  d##bdb
  ######)"},
{"ghost", "LLMQPSSLLM", R"(
  d##b
  ####
  ####
  qpqp)"},
{"letter Z", "LLMQPSSMMQ", R"(
  d###
  .d#p
  d#p.
  ###p)"},
{"submarine", "LLMQPSSLSS", R"(
  ..#...
  d####b
  q####p)"},
{"chess rook", "LLMQPSSLQP", R"(
  #..#
  ####
  .##.
  ####)"},
// The last's, of eleven to fourteen.
{"chess bishop", "LLMQPSSMQPSS", R"(
  .db.
  d##b
  q##p
  .##.
  d##b)"},
{"person", "LLMQPSSLLMQSS", R"(
  ..##..
  d####b
  .####.
  .#..#.
  .#..#.)"},
{"crown", "LLMQPSSLLMQ", R"(
  b.db.d
  ######
  ######)"},
{"owl", "LLMQPSSLLMQSS", R"(
  b..d
  ####
  q##p
  d##b
  ####)"},
{"dog", "LLMQPSSLLMQ", R"(
  ...d#
  b..##
  ####.
  ####.
  #..#.)"},
{"church", "LLMQPSSLLMQ", R"(
  .db.
  .##.
  d##b
  ####
  ####)"},
{"horse", "LLMQPSSLLMQPSS", R"(
  .....b.
  ....##b
  d####p.
  ####...
  #..#...
  #..#...)"},
{"castle", "LLMQPSSMQPSS", R"(
  #.#.#
  #####
  ##.##)"},
{"elephant", "LLMQPSSLMQQP", R"(
  .d##b..
  d#####.
  #.#..#.
  #.#..q.)"},
{"letter E", "LLMQPSSMMQPP", R"(
  ####
  #...
  ###.
  #...
  ####)"},
{"giraffe", "LLMQPSSLLMQSS", R"(
  ....##
  ....#.
  ....#.
  d####p
  ####..
  #..#..)"},
{"rabbit", "LLMQPSSLLMQPSS", R"(
  b.b.
  #.#.
  ###.
  d##b
  ####
  q##p)"},
{"digit 2", "LLMQPSSMMQQ", R"(
  d##b
  ...#
  .d#p
  d#p.
  ####)"},
{"letter H", "LLMQPSSLLSSP", R"(
  ##..##
  ######
  ##..##)"},
{"dancer", "LLMQPSSLLMQPSS", R"(
  b.##.d
  ######
  ..##..
  .d##b.
  .#..#.)"},
{"runner", "LLMQPSSLLMQPSS", R"(
  ...##.
  .d###b
  ..##..
  ..##b.
  .d#.#b
  d#...#)"},
{"arch", "LLMQPSSLLMQPSS", R"(
  .d##b.
  d####b
  ##..##
  ##..##)"},
{"pig", "LLMQPSSLLSS", R"(
  ....d.
  d####b
  #####p
  .#..#.)"},
{"tree", "LLMQPSSLLSS", R"(
  .d##b.
  d####b
  .q##p.
  ..##..)"},
{"lamp", "LLMQPSSLLMQPSS", R"(
  .d##b.
  d####b
  ..##..
  ..##..
  .####.)"},
{"ship", "LLMQPSSLLMQSS", R"(
  .b..b.
  .#b.#b
  ######
  q####p)"},
{"deer", "LLMQPSSLLMPS", R"(
  b.d...
  q#p...
  .#....
  .####b
  .####.
  .#..#.)"},
{"kangaroo", "LLMQPSSLMQPS", R"(
  ...db
  ...##
  ..d#.
  .d##.
  d###b
  ..#.q#)"},
{"crane", "LLLMMMPPPSS", R"(
  d######
  ..#...#
  ..#...q
  ..#....
  .d#b...)"},
{"shark", "LLMQPSSLLMQ", R"(
  ....d...
  b..d#...
  #######b
  #..q##p.)"},
{"watering can", "LLMQPSSLLMPS", R"(
  .##...
  d##b.d
  ####dp
  q###p.)"},
{"fire hydrant", "LLMQPSSLLMQ", R"(
  .db.
  .##.
  ####
  .##.
  .##.
  d##b)"},
{"frog", "LLMQPSSLLMQP", R"(
  db..db
  ######
  q####p
  .#..#.)"},
{"seahorse", "LLMQPSSMQPSS", R"(
  .##b
  .##.
  d#..
  ##..
  q#b.
  .q#p)"},
{"dinosaur", "LLMQPSSLMQPS", R"(
  .....##
  ....d#p
  ..d##p.
  d####..
  .#..#..)"},
{"anchor", "LLMQPSSLLMQSS", R"(
  ..#..
  .###.
  ..#..
  b.#.d
  #b#d#
  q###p)"},
{"train", "LLMQPSSLLMQSS", R"(
  ##.#.
  #####
  #####
  qp.qp)"},
{"crab", "LLMQPSSLLMQPSS", R"(
  #b..d#
  q#..#p
  .####.
  d####b
  q....p)"},
{"rooster", "LLMQPSSLLMQSS", R"(
  b..db.
  #b.##p
  ##b##.
  .####.
  ..#...)"},
{"helicopter", "LLMQPSSLLMQPSS", R"(
  ####..
  ..#...
  .d#b.#
  d####p
  .q##p.)"},
{"bull", "LLMQPSSLLMQSS", R"(
  #b..d#
  q####p
  .####.
  .q##p.)"},
{"cactus", "LLMQPSSLLMQPSS", R"(
  ..db..
  ..##.b
  d.##.#
  #.####
  ####..)"},
{"flying saucer", "LLMQPSSLLMQPSS", R"(
  ...db...
  ..d##b..
  d######b
  .q####p.)"},
{"bat", "LLMQPSSLLMQPSS", R"(
  ...bd...
  #b.##.d#
  q######p
  ..p##q..)"},
{"rider", "LLMQPSSLLMQPSS", R"(
  ..#....
  ..##.d#
  .d####p
  d####..
  .#..#..)"},
};
// clang-format on

struct Stage {
  int count;
  /// The pieces of each kind of level, by initials: Large, Middle, Small, sQuare, Parallelogram.
  std::vector<std::string_view> kits;
  /// The stretch of difficulty that it climbs through.
  double min, max;
};

// clang-format off
const std::vector<std::vector<Stage>> MODES{
    {{7, {"LLM", "LLQ", "LLS", "LLMQ"}, 0, 2.35},
     {16, {"LLMQP", "LLMSS", "LLQSS", "LLMQS", "LLSSP", "LLMSP"}, 2.35, 2.8},
     {16, {"LLMQPS", "LLMQSS", "LLMSSP", "LLQSSP"}, 2.8, 3.6}},
    {{20, {"LLMQPSS"}, 2.6, 3}, {20, {"LLMQPSS"}, 3.05, 4.5}},
    {{20, {"LLMQPSSL", "LLMQPSSM", "LLMQPSSQ", "LLMQPSSSS"}, 3, 3.5},
     {20, {"LLMQPSSLL", "LLMQPSSMQ", "LLMQPSSLSS", "LLMQPSSPMQ"}, 3.5, 5}},
    {{20, {"LLMQPSSLLMQ", "LLMQPSSLLSS", "LLMQPSSMQPSS"}, 3.6, 4.4},
     {20, {"LLMQPSSLLMQPSS", "LLMQPSSLLMQSS", "LLMQPSSLLMPSS"}, 4.4, 8}},
};
// clang-format on

std::vector<ClassicPiece> PiecesOf(std::string_view kit) {
  std::vector<ClassicPiece> pieces;
  for (char initial : kit) {
    pieces.push_back(static_cast<ClassicPiece>(std::string_view("LMSQP").find(initial)));
  }
  return pieces;
}

}  // namespace

std::optional<Silhouette> LaySilhouette(std::span<const ClassicPiece> pieces, Random& random) {
  // Like pieces go down as mirrored pairs, and a piece left over astride the axis or, as the
  // odd feature of the figure, anywhere.
  struct Step {
    ClassicPiece piece;
    bool isPair;
  };
  std::vector<Step> steps;
  const bool isMirrored = random.Chance(0.85);
  for (int kind = 0; kind < 5; ++kind) {
    const auto count = std::ranges::count(pieces, static_cast<ClassicPiece>(kind));
    for (int i = 0; i < count; ++i) {
      const bool pairs = isMirrored && i + 1 < count;
      steps.push_back({static_cast<ClassicPiece>(kind), pairs});
      i += pairs;
    }
  }
  random.Shuffle(steps);
  // Pairs first, so that the odd pieces hang on a mirrored body.
  std::ranges::stable_partition(steps, &Step::isPair);

  // Mirroring takes x to this less x: about a whole unit, or about a half.
  const int axis = CANVAS + random.Range(0, 2) * SPOTS_PER_UNIT;
  Laying laying;
  for (const Step& step : steps) {
    std::vector<std::vector<Region>> choices;
    if (step.isPair) {
      choices = PairChoices(laying, Lying(step.piece, random), axis);
    } else if (isMirrored && random.Chance(0.7)) {
      choices = AxisChoices(laying, step.piece, axis);
    }
    // A pair with no room to mirror goes down as two odd pieces.
    for (int left = step.isPair && choices.empty() ? 2 : 1; left > 0; --left) {
      if (choices.empty()) choices = FreeChoices(laying, step.piece, random);
      if (!laying.PutOne(std::exchange(choices, {}), random)) return std::nullopt;
    }
  }
  Silhouette silhouette = laying.Result();
  if (!IsTidy(silhouette.board)) return std::nullopt;
  // The level's grid begins at the silhouette's corner, and its spots are listed
  // in the order in which a reader of the level finds the spots, which the rating depends on.
  const geo::Point corner(packing::Corner(silhouette.board) / SPOTS_PER_UNIT);
  const auto normalized = [&](const Region& region) {
    return RegionInside(Trace(region).value().outer.Translated(-corner));
  };
  silhouette.board = normalized(silhouette.board);
  for (Region& piece : silhouette.pieces) piece = normalized(piece);
  return silhouette;
}

double FillOf(const Region& board) {
  const IVec2 size = SizeInUnits(board);
  return static_cast<double>(board.size()) / (SPOTS_PER_UNIT * size.x * size.y);
}

double LookOf(const Region& board) {
  const geo::Polygon outline = Trace(board).value().outer;
  // Spikes and narrow notches: the outline turns back on itself by three eighths of a turn.
  int sharp = 0;
  for (std::size_t i = 0; i < outline.vertices.size(); ++i) {
    const geo::Point in = outline.Edge(i).Delta();
    const geo::Point out = outline.Edge((i + 1) % outline.vertices.size()).Delta();
    sharp += in.x * out.x + in.y * out.y < 0;
  }
  const auto corners = static_cast<double>(outline.vertices.size());
  const Vec2 size(SizeInUnits(board));
  const double stretch = std::max(size.x, size.y) / std::min(size.x, size.y);
  return 4 * Symmetry(board) - 0.6 * corners / std::sqrt(static_cast<double>(board.size()) / 4) -
         stretch - 0.2 * sharp;
}

std::string OutlineOf(const Region& board) { return packing::CanonicalForm(board, {}); }

Region BoardOf(const Drawing& drawing) {
  const auto outline = Trace(RegionOfPicture(drawing.picture));
  Require(outline.has_value(), "the outline of the {} touches itself", drawing.name);
  const Region board = RegionInside(outline->outer);
  Require(outline->holes.empty() && IsTidy(board) && FillOf(board) <= MOST_FILL,
          "the {} has a hole, sprawls or fills too much of its box", drawing.name);
  return board;
}

namespace {

/// The same numbers for a drawing wherever it stands in the list.
std::uint64_t SeedOf(std::string_view name) {
  std::uint64_t seed = 0;
  for (char letter : name) seed = Random(seed + static_cast<unsigned char>(letter)).Next();
  return seed;
}

/// The drawings and what became of them. Their outlines are kept from the silhouettes that are
/// laid, so that a drawing never finds its outline taken.
class Drawings {
 public:
  Drawings() {
    std::set<std::string_view> names;
    for (const Drawing& drawing : DRAWINGS) {
      Require(names.insert(drawing.name).second, "two drawings are named {}", drawing.name);
      const Region board = BoardOf(drawing);
      _owners.try_emplace(OutlineOf(board), drawing.name);
      _boards.push_back(board);
    }
  }

  bool IsDrawn(const std::string& outline) const { return _owners.contains(outline); }

  /// The drawings that join the stage, each with one of the ways to fill it, in the order of the
  /// list, and no more than the stage holds.
  std::vector<Candidate> Draw(const Stage& stage, const Offering& offer) {
    const auto [fewest, most] = std::ranges::minmax(stage.kits, {}, &std::string_view::size);
    std::vector<Candidate> drawn;
    for (std::size_t i = 0; i < std::size(DRAWINGS) && std::ssize(drawn) < stage.count; ++i) {
      const Drawing& drawing = DRAWINGS[i];
      const Region& board = _boards[i];
      if (drawing.kit.size() < fewest.size() || drawing.kit.size() > most.size() ||
          _taken.contains(drawing.name) || _owners.at(OutlineOf(board)) != drawing.name) {
        continue;
      }
      Random random(SeedOf(drawing.name));
      _rated.try_emplace(drawing.name, std::numeric_limits<double>::infinity(), 0);
      for (int attempt = 0; attempt < 20; ++attempt) {
        const auto pieces = Tiling(board, PiecesOf(drawing.kit), random).Run();
        Require(pieces.has_value(), "the pieces of the {} do not fill it", drawing.name);
        auto made = offer({board, *pieces}, random);
        if (!made) continue;
        auto& [least, most] = _rated[drawing.name];
        least = std::min(least, made->difficulty);
        most = std::max(most, made->difficulty);
        if (made->difficulty < stage.min || made->difficulty > stage.max) continue;
        _taken.insert(drawing.name);
        drawn.push_back(std::move(*made));
        break;
      }
    }
    return drawn;
  }

  /// A drawing that no stage took is worth redrawing, or giving other pieces.
  void ReportPassed() const {
    for (std::size_t i = 0; i < std::size(DRAWINGS); ++i) {
      const std::string_view name = DRAWINGS[i].name;
      if (_taken.contains(name)) continue;
      std::cerr << "cabinet-levels: the classic " << name;
      const std::string_view owner = _owners.at(OutlineOf(_boards[i]));
      if (const auto rated = _rated.find(name); owner != name) {
        std::cerr << " has the outline of the " << owner << "\n";
      } else if (rated == _rated.end()) {
        std::cerr << " fits no stage with as many pieces, or finds them full\n";
      } else if (rated->second.second == 0) {
        std::cerr << " is too large for the tray in every filling\n";
      } else {
        std::cerr << " fits no stage with as many pieces and room for its difficulty, rated "
                  << rated->second.first << " to " << rated->second.second << "\n";
      }
    }
  }

 private:
  std::map<std::string, std::string_view> _owners;
  std::vector<Region> _boards;
  std::set<std::string_view> _taken;
  /// The least and most difficulty that the fillings of a drawing were rated, for each drawing
  /// that a stage tried.
  std::map<std::string_view, std::pair<double, double>> _rated;
};

}  // namespace

void AddClassicModes(Campaign& campaign, const Candidate& guide, const Offering& offer) {
  Drawings drawings;
  // No outline comes twice, whatever pieces fill it.
  std::set<std::string> outlines{
      OutlineOf(Puzzle::Of(levels::Readable(ParseTangramLevel(guide.text))).board)};
  for (bool isFirst = true; const auto& mode : MODES) {
    campaign.BeginMode();
    if (isFirst) campaign.Add(guide);
    const double mostFill = isFirst ? MOST_FILL_AT_FIRST : MOST_FILL;
    for (const Stage& stage : mode) {
      const auto make = [&](Random& random) -> std::optional<Candidate> {
        const auto pieces = PiecesOf(random.Pick(stage.kits));
        std::optional<Silhouette> best;
        for (int i = 0; i < LAYINGS_COMPARED; ++i) {
          auto laid = LaySilhouette(pieces, random);
          if (!laid || FillOf(laid->board) > mostFill || (!isFirst && IsConvex(laid->board))) {
            continue;
          }
          if (!best || LookOf(laid->board) > LookOf(best->board)) best = std::move(laid);
        }
        if (!best) return std::nullopt;
        std::string outline = OutlineOf(best->board);
        if (outlines.contains(outline) || drawings.IsDrawn(outline)) return std::nullopt;
        auto made = offer({best->board, best->pieces}, random);
        if (!made) return std::nullopt;
        outlines.insert(std::move(outline));
        made->merit = LookOf(best->board);
        return made;
      };
      std::vector<Candidate> levels = drawings.Draw(stage, offer);
      if (const int count = stage.count - static_cast<int>(levels.size()); count > 0) {
        std::cerr << "cabinet-levels: the classic stage from " << campaign.Next().Key() << " lays "
                  << count << " of its " << stage.count << " outlines\n";
        std::ranges::move(
            campaign.Choose(
                {.count = count, .candidates = 8 * count, .min = stage.min, .max = stage.max},
                make),
            std::back_inserter(levels));
      }
      campaign.AddRising(std::move(levels));
    }
    isFirst = false;
  }
  drawings.ReportPassed();
}

}  // namespace cabinet::tangram
