/*
 * Counts the ways to join pairs of dots by moving, time and again, a path end with the fewest
 * possible steps. No step means a dead end, one is forced, and more call for a guess, which tries
 * them on copies of the state. All branches share one result, so a second way or too many guesses
 * ends the whole search.
 */
#include "games/flow/linkage_search.h"

#include <algorithm>
#include <array>

#include "games/pipes/flow/rules/flow_define.h"

namespace cabinet::flow {
namespace {

/// A path that grows from both its dots.
struct Pair {
  std::array<int, 2> heads;
  /// Lanes beside the path so far, which only a detour would enter.
  Lanes barred;
};

struct State {
  Lanes free;
  /// The pairs not yet joined.
  std::array<Pair, FlowDefine::MAX_COLORS> pairs;
  int count = 0;
};

struct Choice {
  int pair, head;
  Lanes steps;
};

class Search {
 public:
  Search(const LaneGraph& graph, int maxGuesses) : _graph(graph), _maxGuesses(maxGuesses) {}

  void Explore(State state) {
    while (state.count > 0) {
      Choice choice = Narrowest(state);
      if (!choice.steps) return;
      if (CountOf(choice.steps) > 1) return Guess(state, choice);
      Step(state, choice, TakeLowest(choice.steps));
    }
    ++result.count;
  }

  bool IsJoined(const Pair& pair) const {
    return _graph.Around(pair.heads[0]) & Only(pair.heads[1]);
  }

  Linkages result;

 private:
  Choice Narrowest(const State& state) const {
    // Starts with all 128 bits set, so that the steps of any real head are fewer.
    Choice best{0, 0, ~Lanes{0}};
    int fewest = CountOf(best.steps);
    for (int i = 0; i < state.count && fewest > 1; ++i) {
      const Pair& pair = state.pairs[i];
      for (int head : {0, 1}) {
        const Lanes steps = _graph.Around(pair.heads[head]) & state.free & ~pair.barred;
        if (const int count = CountOf(steps); count < fewest) {
          best = {i, head, steps};
          fewest = count;
        }
      }
    }
    return best;
  }

  void Guess(const State& state, Choice choice) {
    const auto canJoin = [&](const Pair& pair) {
      return _graph.Connects(pair.heads[0], pair.heads[1], state.free & ~pair.barred);
    };
    // A test before branching: each pair, taken alone, must still have a way through. Pairs that
    // block each other come to light only deeper down.
    if (!std::all_of(state.pairs.begin(), state.pairs.begin() + state.count, canJoin)) return;
    if (++result.guesses > _maxGuesses) result.isExhaustive = false;
    while (choice.steps && result.isExhaustive && result.count < 2) {
      State next = state;
      Step(next, choice, TakeLowest(choice.steps));
      Explore(next);
    }
  }

  void Step(State& state, const Choice& choice, int lane) const {
    Pair& pair = state.pairs[choice.pair];
    // A path that came back to a lane beside its old head could have gone there directly. This
    // must precede the move, as it is the old head's surroundings that are barred.
    pair.barred |= _graph.Around(pair.heads[choice.head]);
    pair.heads[choice.head] = lane;
    state.free &= ~Only(lane);
    // The last open pair fills the gap, so the open pairs stay the first ones in the array.
    if (IsJoined(pair)) pair = state.pairs[--state.count];
  }

  const LaneGraph& _graph;
  int _maxGuesses;
};

}  // namespace

Linkages CountLinkages(const LaneGraph& graph, const std::vector<Path>& paths, int maxGuesses) {
  Search search(graph, maxGuesses);
  State state{graph.All()};
  for (const Path& path : paths) {
    // Dots are closed to every path, even those of pairs that touch from the start and need no
    // search.
    state.free &= ~(Only(path.front()) | Only(path.back()));
    const Pair pair{{path.front(), path.back()}};
    if (!search.IsJoined(pair)) state.pairs.at(state.count++) = pair;
  }
  search.Explore(state);
  return search.result;
}

}  // namespace cabinet::flow
