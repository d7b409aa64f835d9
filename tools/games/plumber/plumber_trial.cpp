/*
 * Runs boards through the game's own solver and checks its verdict against the visible state of
 * the pipes. A trial listens for the solver's messages, gathers routes and a win while the water
 * runs, and publishes them when the flood is over. Solution turns a recorded answer into taps, and
 * ProveLevel uses both on one board. The model and the tool are shared, so a new trial replaces
 * the board of the last one.
 */
#include "games/plumber/plumber_trial.h"

#include <algorithm>
#include <map>

#include "core/message.h"
#include "games/pipes/plumber/rules/plumber_tool.h"
#include "games/plumber/pipework.h"
#include "platform/base/data_error.h"

namespace cabinet::plumber {
namespace {

bool IsServed(const PipeMap& map, const PipeModel& end) {
  // An unturned end opens downwards. One turned by 90 opens to the left, so at cell 14 of a board
  // five wide it is served from cell 13.
  const PlumberDirection exit = Clockwise(PlumberDirection::DOWN, end.Rotation() / 90);
  const int cell = CellBeyond(end.indexInMap, static_cast<int>(exit), map.mapLength);
  return std::ranges::any_of(map.GetPipeModel(cell), [&](const PipePtr& pipe) {
    return pipe->IsExitOpen(Opposite(exit)) && pipe->Color() == end.Color();
  });
}

// Judges by colours and open sides alone, without the solver's win report, so that OnFloodOver has
// something independent to compare with it.
bool LooksSolved(const PipeMap& map) {
  const auto isWet = [](const PipePtr& pipe) { return pipe->Color() != PipeColor::WHITE; };
  return std::ranges::all_of(map.normalPipe, isWet) &&
         std::ranges::all_of(map.pipes, [&](const auto& entry) {
           const PipeModel& first = *entry.second.front();
           return first.pipeType != PipeType::END || IsServed(map, first);
         });
}

void Tap(const std::vector<int>& cells) {
  for (int cell : cells) PlumberTool::inst().RotatePipeModel(cell, true);
}

}  // namespace

Solution::Solution(const PlumberLevelData& board, const PlumberAnswerData& answer) {
  // A cell that several routes share is kept once, so its taps are not added up. The map also puts
  // each sweep in ascending cell order.
  std::map<int, int> solved;
  for (const auto& [nodes] : answer.pathList) {
    for (const auto& [position, rotation] : nodes) solved[position] = rotation;
  }
  for (const auto& [cell, rotation] : solved) {
    const auto first = std::ranges::find(board.pipeList, cell, &PipeData::index);
    Require(first != board.pipeList.end(), "the answer names the empty cell {}", cell);
    const auto count = std::ranges::count(board.pipeList, cell, &PipeData::index);
    // Two pipes together can look the same again after a smaller turn than one alone, so the count
    // matters.
    const int period = GetCoincideRotation(first->pipetype, static_cast<int>(count));
    const std::size_t taps = TurnBetween(first->defaultRotation, rotation) % period / 90;
    _sweeps.resize(std::max(_sweeps.size(), taps));
    // A cell that needs three taps appears in the first three sweeps. Three straights at cells 11
    // to 13, each a quarter turn off, make the single sweep 11, 12, 13.
    for (std::size_t sweep = 0; sweep < taps; ++sweep) _sweeps[sweep].push_back(cell);
  }
}

int Solution::Taps() const {
  int taps = 0;
  for (const auto& sweep : _sweeps) taps += static_cast<int>(sweep.size());
  return taps;
}

PlumberTrial::PlumberTrial(const PlumberLevelData& board) {
  PlumberTool::inst().Init();
  PlumberModel::inst().InitMap(board);
  PlumberModel::inst().AddListener(PlumberEvent::ACCESS_ALL_ANSWER,
                                   {this, [this] { _isWinPending = true; }});
  Message::AddListener(MsgType::FIND_ONE_ANSWER_PATH,
                       {this, [this](const Route* route) { _pendingRoutes.push_back({*route}); }});
  // Listed after the solver's own, so it runs when the water has stopped.
  Message::AddListener(MsgType::REQUEST_REFRESH_MAP, {this, &PlumberTrial::OnFloodOver});
}

void PlumberTrial::Flood() { Message::Send(MsgType::REQUEST_REFRESH_MAP); }

void PlumberTrial::OnFloodOver() {
  // Taking the pending values also clears them, so nothing carries over into the next flood. Only
  // _isFair lasts: one disagreement spoils it for the whole trial.
  _isWon = std::exchange(_isWinPending, false);
  _routes = std::exchange(_pendingRoutes, {});
  if (_isWon != LooksSolved(PlumberModel::inst())) _isFair = false;
}

void ProveLevel(const PlumberLevelData& board, const PlumberAnswerData& answer) {
  PlumberTrial trial(board);
  PlumberModel& model = PlumberModel::inst();
  PlumberTool& tool = PlumberTool::inst();
  model.InitAnswer(answer);
  trial.Flood();
  Require(!trial.IsWon(), "it is won at the start");
  Require(model.Describe() == board.pipeList, "it is not stored flooded");

  // One hint is used for each recorded route.
  for (std::size_t hints = answer.pathList.size(); hints > 0; --hints) tool.TrySetAnswer();
  Require(trial.IsWon(), "hints alone do not win");

  // The hints have left the board solved, and the taps are counted from the starting rotations, so
  // the pipes must go back first.
  tool.ResetPipeRotation();
  const Solution solution(board, answer);
  for (const auto& sweep : solution.Sweeps()) Tap(sweep);
  Require(trial.IsWon(), "its answer does not win");

  // Four quarter turns bring a cell back to the answer before the next one moves. The floods on
  // the way test the verdict with just that cell out of place.
  for (int cell : model.pipes.Keys()) Tap({cell, cell, cell, cell});
  Require(trial.IsFair(), "on the way to its answer, the win test and the water disagree");
}

}  // namespace cabinet::plumber
