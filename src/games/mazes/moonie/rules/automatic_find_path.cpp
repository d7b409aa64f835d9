/*
 * Finds a path that paints a level by depth-first search in two phases. Run lists the unpainted
 * floor and lets StartFindPathHint look for the best painting run; WaitFoTime takes that run, and
 * CheckFind extends it by one fetch after another until nothing is left or a cell cannot be
 * reached. Both phases leave their candidate in `_best`, and Follow moves it into the final path.
 */
#include "games/mazes/moonie/rules/automatic_find_path.h"

namespace cabinet::moonie {
namespace {

bool Holds(const Path& path, Cell cell) { return std::ranges::find(path, cell) != path.end(); }

}  // namespace

// Visits are counted, not flagged, because a path may cross a cell more than once and Pop must not
// forget the earlier crossing.
AutomaticFindPath::Trial::Trial(const MoonieLevelData& level, Cell start)
    : path{start}, _level(level), _visits(level.levelData.size()) {
  ++_visits[level.IndexOf(start)];
}

void AutomaticFindPath::Trial::Push(const Path& slide) {
  for (std::size_t i = 1; i < slide.size(); ++i) {
    path.push_back(slide[i]);
    ++_visits[_level.IndexOf(slide[i])];
  }
}

// Uses the slide only for its length and cuts from the path's tail, so slides must be popped in
// the reverse order of their pushes.
void AutomaticFindPath::Trial::Pop(const Path& slide) {
  for (std::size_t i = 1; i < slide.size(); ++i) {
    --_visits[_level.IndexOf(path.back())];
    path.pop_back();
  }
}

AutomaticFindPath::AutomaticFindPath(MooniePlay play, std::size_t shortLimit, std::stop_token stop)
    : _play(std::move(play)), _shortLimit(shortLimit), _stop(std::move(stop)) {}

AutomaticFindPath::Result AutomaticFindPath::Run() {
  const MoonieLevelData& level = _play.Level();
  _lisMovePath = {_play.Ball()};
  _lisHintNoShowLattice = level.Cells();
  std::erase_if(_lisHintNoShowLattice,
                [&](Cell cell) { return !level.IsFloor(cell) || _play.IsPainted(cell); });

  Trial painting(level, _play.Ball());
  StartFindPathHint(painting, 0);
  return WaitFoTime();
}

AutomaticFindPath::Result AutomaticFindPath::WaitFoTime() {
  Follow(_best);
  // Must finish before the result is built, since it still extends `_lisMovePath`.
  const std::optional<Cell> unreached = CheckFind();
  return {_lisMovePath, unreached};
}

std::optional<Cell> AutomaticFindPath::CheckFind() {
  for (bool first = true; !_lisHintNoShowLattice.empty(); first = false) {
    const Cell target = first ? _lisHintNoShowLattice.front() : _lisHintNoShowLattice.back();
    _best.clear();
    // Starts with no memory of earlier fetches, so the way may lead back over painted floor.
    Trial fetching(_play.Level(), _lisMovePath.back());
    if (CanEverPass(_lisMovePath.back(), target)) FindPathPos(fetching, target);
    if (_best.empty()) return target;
    Follow(_best);
  }
  return std::nullopt;
}

void AutomaticFindPath::StartFindPathHint(Trial& trial, int painted) {
  // The count starts at -1, so the first call stores the bare starting path even when nothing can
  // be painted. Follow needs that one cell.
  if (painted > _bestCount) {
    _bestCount = painted;
    _best = trial.path;
  }
  for (MoveDirection direction : SLIDE_DIRECTIONS) {
    if (_bestCount == std::ssize(_lisHintNoShowLattice) || _stop.stop_requested()) return;
    const Path slide = FindPath(_play.Level(), trial.path.back(), direction);
    const auto fresh = std::ranges::count_if(
        slide, [&](Cell cell) { return !trial.Passes(cell) && !_play.IsPainted(cell); });
    if (fresh == 0) continue;
    trial.Push(slide);
    StartFindPathHint(trial, painted + static_cast<int>(fresh));
    trial.Pop(slide);
  }
}

void AutomaticFindPath::FindPathPos(Trial& trial, Cell target) {
  for (MoveDirection direction : SLIDE_DIRECTIONS) {
    if (_stop.stop_requested()) return;
    const Path slide = FindPath(_play.Level(), trial.path.back(), direction);
    // Each slide must add a cell new to this path, which keeps the recursion finite.
    if (std::ranges::all_of(slide, [&](Cell cell) { return trial.Passes(cell); })) continue;
    trial.Push(slide);
    // Any length will do until a way is found; after that, only a shorter one below the limit.
    // With a limit of 100 and a way of 150 cells, one of 120 is dropped and one of 99 replaces it.
    if (_best.empty() || trial.path.size() < std::min(_best.size(), _shortLimit)) {
      if (Holds(slide, target)) {
        _best = trial.path;
      } else {
        FindPathPos(trial, target);
      }
    }
    trial.Pop(slide);
  }
}

// Spares the search from trying every path towards a cell that no slide crosses.
bool AutomaticFindPath::CanEverPass(Cell from, Cell target) const {
  // Serves as queue and visited list in one. It grows during the loop, hence the index.
  std::vector<Cell> stops{from};
  for (std::size_t i = 0; i < stops.size(); ++i) {
    for (MoveDirection direction : SLIDE_DIRECTIONS) {
      const Path slide = FindPath(_play.Level(), stops[i], direction);
      if (Holds(slide, target)) return true;
      if (!Holds(stops, slide.back())) stops.push_back(slide.back());
    }
  }
  return false;
}

void AutomaticFindPath::Follow(const Path& path) {
  // The first cell is skipped because the path so far already ends on it, so `path` must not be
  // empty.
  _lisMovePath.insert(_lisMovePath.end(), path.begin() + 1, path.end());
  std::erase_if(_lisHintNoShowLattice, [&](Cell cell) { return Holds(path, cell); });
}

}  // namespace cabinet::moonie
