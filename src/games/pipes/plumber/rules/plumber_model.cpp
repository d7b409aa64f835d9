/*
 * Builds the board in play from a level record and resets what the win test counts. InitMap comes
 * before InitAnswer, since it clears the routes.
 */
#include "games/pipes/plumber/rules/plumber_model.h"

#include <algorithm>

#include "core/time_manager.h"
#include "games/pipes/plumber/rules/plumber_solver.h"

namespace cabinet::plumber {

void PlumberModel::InitMap(const PlumberLevelData& levelData) {
  ClearInfo();
  // Each new pipe asks for a flood, which must find no board.
  PlumberSolver::Inst().ClearMap();
  mode = levelData.mode;
  level = levelData.level;
  mapLength = levelData.mapLength;

  for (const auto& [index, type, color, rotation] : levelData.pipeList) {
    Place(std::make_shared<PipeModel>(type, index, rotation, color));
    if (type == PipeType::START) startPipeAccessible[index] = false;
    if (type == PipeType::END) {
      endNum += IsBlendColor(color) ? 2 : 1;
      endPipeAccessible[index] = false;
    }
  }
  // A PURPLE end and a RED end weigh 2 + 1 = 3, so two sources still need 3 routes; four sources
  // would need 4.
  answerCnt = std::max(endNum, static_cast<int>(starts.size()));
  // The solver copies the map, so it is bound only once every pipe is placed.
  PlumberSolver::Inst().BindMap(*this);
}

void PlumberModel::InitAnswer(const PlumberAnswerData& answerData) {
  answerPathList = answerData.pathList;
  dicAnswerPath.clear();
  for (int i = 0; const auto& [nodes] : answerPathList) {
    dicAnswerPath.push_back({{nodes.front().position, nodes.back().position}, i++});
  }
}

// The mode, level, side and answerCnt keep their values here.
void PlumberModel::ClearInfo() {
  _beginTime = TimeManager::GetPlayingTime();
  ClearPipes();
  answerPathList.clear();
  dicAnswerPath.clear();
  startPipeAccessible.clear();
  endPipeAccessible.clear();
  endNum = findedAnswer = 0;
}

}  // namespace cabinet::plumber
