/*
 * Reduces a maze to the cells where the ball can rest and the slides between them, and answers
 * questions about play on that graph. The constructor finds all stops from the start, and the
 * methods then replay slides on a MooniePlay to see what gets painted. Simulated games give both
 * the difficulty and the answer, and they end only on a maze for which IsSafe holds.
 */
#include "games/moonie/slide_graph.h"

#include <utility>

namespace cabinet::moonie {

SlideGraph::SlideGraph(const MoonieLevelData& level) : _level(level), _stops{*level.Start()} {
  std::vector<int> stopOfCell(level.levelData.size(), -1);
  stopOfCell[level.IndexOf(_stops.front())] = 0;
  // The list of stops grows while it is walked, so this visits everything the ball can reach, with
  // the start as stop 0. Slides end up grouped by the stop they leave.
  for (int from = 0; from < std::ssize(_stops); ++from) {
    _firstSlide.push_back(static_cast<int>(_slides.size()));
    for (MoveDirection direction : SLIDE_DIRECTIONS) {
      const Cell end = SlideEnd(level, _stops[from], direction);
      int& to = stopOfCell[level.IndexOf(end)];
      if (to < 0) {
        to = static_cast<int>(_stops.size());
        _stops.push_back(end);
      }
      // A push against a wall ends where it began, and is no slide.
      if (to != from) _slides.push_back({from, to, direction});
    }
  }
  // One more entry closes the last group. If stop 0 has two slides and stop 1 has one, the entries
  // are 0, 2, 3, and From(1) covers just slide 2.
  _firstSlide.push_back(static_cast<int>(_slides.size()));
}

std::span<const SlideGraph::Slide> SlideGraph::From(int stop) const {
  return {_slides.begin() + _firstSlide[stop], _slides.begin() + _firstSlide[stop + 1]};
}

// Visits each cell after the first, up to and including the last. The cell that the slide leaves
// is not visited.
void SlideGraph::Roll(const Slide& slide, auto visit) const {
  for (Cell cell = _stops[slide.from]; cell != _stops[slide.to];) {
    cell = Step(cell, slide.direction);
    visit(cell);
  }
}

// Every stop can be reached from the start, so if every stop also leads back there, the ball can
// get from any stop to any other. The marks spread backwards along the slides until a round adds
// none.
bool SlideGraph::IsSafe() const {
  std::vector<char> leadsBack(_stops.size());
  leadsBack[0] = true;
  for (bool grew = true; grew;) {
    grew = false;
    for (const Slide& slide : _slides) {
      if (leadsBack[slide.to] && !leadsBack[slide.from]) leadsBack[slide.from] = grew = true;
    }
  }
  if (std::ranges::count(leadsBack, false) > 0) return false;

  MooniePlay play(_level);
  // The slides are not joined into one game here; this only asks whether all of them together
  // paint the whole floor.
  for (const Slide& slide : _slides) Roll(slide, [&](Cell cell) { play.MoveTo(cell); });
  return play.IsWon();
}

bool SlideGraph::CanWinIn(int slides) const { return CanWinFrom(MooniePlay(_level), 0, slides); }

// Tries every line of slides, each on its own copy of the play. With at most four slides from a
// stop, a limit of 5 means no more than 1024 full lines.
bool SlideGraph::CanWinFrom(const MooniePlay& play, int stop, int slides) const {
  if (play.IsWon() || slides == 0) return play.IsWon();
  return std::ranges::any_of(From(stop), [&](const Slide& slide) {
    MooniePlay next = play;
    Roll(slide, [&](Cell cell) { next.MoveTo(cell); });
    return CanWinFrom(next, slide.to, slides - 1);
  });
}

// Searches breadth first for the nearest unpainted cell, and returns the first slide of the way
// there, or null when none lies within the foresight. Shuffling the first slides lets chance
// decide between ways of equal length.
const SlideGraph::Slide* SlideGraph::TowardsPaint(const MooniePlay& play, int stop, int foresight,
                                                  Random& random) const {
  struct Way {
    const Slide *first, *last;
    int length;
  };
  std::vector<Way> ways;
  for (const Slide& slide : From(stop)) ways.push_back({&slide, &slide, 1});
  random.Shuffle(ways);
  std::vector<char> seen(_stops.size());
  for (std::size_t i = 0; i < ways.size(); ++i) {
    // A copy, because adding to the list below may move its elements.
    const Way way = ways[i];
    bool paints = false;
    Roll(*way.last, [&](Cell cell) { paints |= !play.IsPainted(cell); });
    if (paints) return way.first;
    if (way.length == foresight || std::exchange(seen[way.last->to], true)) continue;
    for (const Slide& slide : From(way.last->to))
      ways.push_back({way.first, &slide, way.length + 1});
  }
  return nullptr;
}

std::vector<SlideGraph::Slide> SlideGraph::Play(int foresight, Random& random) const {
  MooniePlay play(_level);
  std::vector<Slide> played;
  for (int stop = 0; !play.IsWon(); stop = played.back().to) {
    const Slide* slide = TowardsPaint(play, stop, foresight, random);
    if (!slide) {
      slide = &random.Pick(From(stop));
      // Even a wanderer is loath to go straight back.
      for (int again = 0; again < 3 && !played.empty() && slide->to == played.back().from;
           ++again) {
        slide = &random.Pick(From(stop));
      }
    }
    Roll(*slide, [&](Cell cell) { play.MoveTo(cell); });
    played.push_back(*slide);
  }
  return played;
}

double SlideGraph::Difficulty() const {
  constexpr int GAMES = 32;
  Random random;
  std::size_t slides = 0;
  for (int game = 0; game < GAMES; ++game) slides += Play(2, random).size();
  return static_cast<double>(slides) / GAMES;
}

Path SlideGraph::Answer() const {
  constexpr int GAMES = 200;
  Random random;
  std::vector<Slide> best;
  for (int game = 0; game < GAMES; ++game) {
    // Foresight over all stops always finds paint on a safe maze, so these games never wander.
    // Each still goes for the nearest paint only, so the best of them is short but not proven
    // shortest.
    auto played = Play(static_cast<int>(_stops.size()), random);
    if (best.empty() || played.size() < best.size()) best = std::move(played);
  }
  Path path{_stops.front()};
  for (const Slide& slide : best) Roll(slide, [&](Cell cell) { path.push_back(cell); });
  return path;
}

}  // namespace cabinet::moonie
