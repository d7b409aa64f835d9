/*
 * Keeps the state of a level in play and cuts its stored answer into hints. MoveTo is the one
 * place that paints, so the count behind IsWon stays in step with `_painted`. HintDataFindPath
 * only records cells as shown; the ball follows when RestoreHintPath or the caller moves it.
 */
#include "games/mazes/moonie/rules/moonie_play.h"

namespace cabinet::moonie {

Replay Replay::Of(const Path& path) {
  constexpr int SLIDES = 5;
  Replay replay;
  const int count = static_cast<int>(path.size());
  for (int i = 1, slides = 0; i < count && slides < SLIDES; ++i) {
    const MoveDirection way = DirectionOf(path[i - 1], path[i]);
    // A last slide of a single cell runs on from the one before it.
    const bool ends = i == count - 1 || (i < count - 2 && way != DirectionOf(path[i], path[i + 1]));
    // For (1,1), (1,2), (1,3), (2,3), (3,3), the moves carry NONE, DOWN, NONE, RIGHT: two slides.
    replay.moves.push_back({path[i], ends ? way : MoveDirection::NONE});
    slides += ends;
  }
  replay.isWhole = replay.moves.size() + 1 >= path.size();
  return replay;
}

MooniePlay::MooniePlay(MoonieLevelData level) : _level(std::move(level)) {
  for (LatticeType type : _level.levelData) _intAllOnMoveNum += type != LatticeType::NO_WALK;
  Reset();
}

bool MooniePlay::MoveTo(Cell cell) {
  _latPlayer = cell;
  if (IsPainted(cell)) return false;
  _painted[_level.IndexOf(cell)] = true;
  ++_intWalkNum;
  return true;
}

void MooniePlay::Reset() {
  _painted.assign(_level.levelData.size(), false);
  _intWalkNum = 0;
  if (const auto start = _level.Start()) MoveTo(*start);
}

void MooniePlay::RestoreHintPath() {
  for (Cell cell : _lisHintPath) MoveTo(cell);
}

Replay MooniePlay::HintDataFindPath() {
  if (!HasHint()) return {};
  const Path& answer = _level.pathInfo;
  // The shown cells leave out the start, so their count is the index of the last one shown, and
  // the new stretch begins there.
  Replay replay = Replay::Of({answer.begin() + std::ssize(_lisHintPath), answer.end()});
  for (const Replay::Move& move : replay.moves) _lisHintPath.push_back(move.cell);
  return replay;
}

void MooniePlay::SetAnswer(Path path) {
  _level.pathInfo = std::move(path);
  _lisHintPath.clear();
}

}  // namespace cabinet::moonie
