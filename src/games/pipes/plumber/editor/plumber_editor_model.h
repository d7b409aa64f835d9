#pragma once

#include <string>
#include <vector>

#include "core/model_base.h"
#include "games/pipes/plumber/rules/pipe_map.h"
#include "platform/base/singleton.h"

namespace cabinet::plumber {

/// The board being painted in the editor, the brush, and the routes found on the board.
///
/// From its making on it keeps a copy of every route that the solver reports, so nothing outside
/// the editor should ask for it. Operations that give a text give the editor's message line.
class PlumberEditorModel : public ModelBase, public PipeMap, public Singleton<PlumberEditorModel> {
 public:
  static constexpr int colorNum = PlumberDefine::COLOR_NUM;
  static constexpr int maxMapLenth = PlumberDefine::MAX_SIDE;

  PlumberEditorModel();

  /// Where the level is saved, both from 1.
  int modeNum = 1;
  int levelNum = 1;

  /// Whether a click on a painted cell erases it rather than turns it.
  bool isClearMode = false;
  /// The brush: a kind, how many of it go into a cell, and their colour.
  PipeType selectedPipe = PipeType::DEFAULT;
  int num = 0;
  PipeColor color = PipeColor::WHITE;
  /// The colours chosen for the next source and the next end.
  PipeColor startColorTemp = PipeColor::RED;
  PipeColor endColorTemp = PipeColor::RED;

  /// The routes reported since `ClearAnswer`.
  std::vector<PlumberAnswerPath> answerPathList;
  /// The taps to the answer, as last measured.
  int steps = 0;
  /// Each end that is painted counts 1.
  int endNum = 0;

  std::string SelectPipe(PipeType type, int count);
  /// Drops the brush's colour unless that kind is selected already.
  void ClearSelectedPipeColor(PipeType type);
  void IncStartColorIndex();
  void DecStartColorIndex();
  void IncEndColorIndex();
  void DecEndColorIndex();
  void UseStartColor() { color = startColorTemp; }
  void UseEndColor() { color = endColorTemp; }

  /// Takes over the board that `PlumberModel` holds, sharing its pipes.
  void BindEditorMap();
  bool IsContainsPipe(int index) const { return pipes.Contains(index); }
  /// The cell's first ordinary pipe, or null.
  PipeModel* GetNormalPipe(int index) const;
  /// Paints the brush into an empty cell.
  void Paint(int index);
  void AddPipe(const PipePtr& pipe);
  void RemovePipe(int index);
  void ClearMapInfo();

  void ClearAnswer() { answerPathList.clear(); }
  /// Floods the board, which adds its routes to `answerPathList`.
  std::string TestResult();
  /// The same after putting cells and sources in reading order.
  std::string UpdateMapAndTest();

  /// Saves the board as it stands, water included. False, after logging why, when it was not saved.
  [[nodiscard]] bool CreateLevelData() const;
  /// Saves the collected routes, unless there are too few.
  std::string CreateAnswerData() const;

 private:
  void OnAnswerPathFind(const Route* route) { answerPathList.push_back({*route}); }
};

/// The message line for a write that succeeded or failed.
std::string SaveMessage(bool isSaved);

}  // namespace cabinet::plumber
