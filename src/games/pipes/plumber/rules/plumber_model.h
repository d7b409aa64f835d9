#pragma once

#include <map>
#include <vector>

#include "core/model_base.h"
#include "games/pipes/plumber/rules/pipe_map.h"
#include "platform/base/singleton.h"

namespace cabinet::plumber {

/// The board in play, its answer and the counters of the win test. Raises `ACCESS_ALL_ANSWER`.
class PlumberModel : public ModelBase, public PipeMap, public Singleton<PlumberModel> {
 public:
  /// The level's place, both from 1.
  int mode = 0;
  int level = 0;
  std::vector<PlumberAnswerPath> answerPathList;
  /// Whether the hand guide is running.
  bool guideMode = false;

  /// The weight of the ends: 1 for a primary colour, 2 for a blend.
  int endNum = 0;
  /// How many routes a flood must report for a win, and how many the last one did.
  int answerCnt = 0;
  int findedAnswer = 0;
  /// By cell, whether a route of the last flood began or ended there.
  std::map<int, bool> startPipeAccessible;
  std::map<int, bool> endPipeAccessible;

  /// Replaces the board, drops the answer and binds the solver. Nothing is flooded: until the first
  /// turn the pipes hold the water that the level gives them.
  void InitMap(const PlumberLevelData& levelData);
  void InitAnswer(const PlumberAnswerData& answerData) { answerPathList = answerData.pathList; }
  void ClearInfo();
};

}  // namespace cabinet::plumber
