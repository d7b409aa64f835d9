#pragma once

#include <map>
#include <vector>

#include "core/model_base.h"
#include "games/pipes/plumber/rules/pipe_map.h"
#include "platform/base/singleton.h"

namespace cabinet::plumber {

/// The cells at which an answer route begins and ends.
struct AnswerPathTag {
  int startPos, endPos;
};

/// The board in play, its answer and the counters of the win test. Raises `ACCESS_ALL_ANSWER`.
class PlumberModel : public ModelBase, public PipeMap, public Singleton<PlumberModel> {
 public:
  /// The level's place, both from 1.
  int mode = 0;
  int level = 0;
  std::vector<PlumberAnswerPath> answerPathList;
  /// Each route's position in that list. Several routes may have the same tag.
  std::vector<std::pair<AnswerPathTag, int>> dicAnswerPath;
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
  void InitAnswer(const PlumberAnswerData& answerData);
  void ClearInfo();

  /// When the board was last cleared, in the app's seconds.
  float BeginTime() const { return _beginTime; }

 private:
  float _beginTime = 0;
};

}  // namespace cabinet::plumber
