/*
 * Holds the board under edit and the brush that paints it, and passes the board to the solver and
 * the save tool. A test binds the board to PlumberSolver, and the routes come back through the
 * FIND_ONE_ANSWER_PATH message into answerPathList. They pile up there until ClearAnswer, so
 * callers clear the list before a test whose routes are to be saved.
 */
#include "games/pipes/plumber/editor/plumber_editor_model.h"

#include <algorithm>

#include "core/message.h"
#include "games/pipes/plumber/rules/plumber_model.h"
#include "games/pipes/plumber/rules/plumber_save_tool.h"
#include "games/pipes/plumber/rules/plumber_solver.h"
#include "platform/base/format.h"

namespace cabinet::plumber {
namespace {

// Stops at 1 and at colorNum rather than wrapping round, so a step down from 1 stays at 1.
void StepColor(PipeColor& color, int step) {
  color = static_cast<PipeColor>(
      std::clamp(static_cast<int>(color) + step, 1, PlumberEditorModel::colorNum));
}

/// The rotations of the pipes that a brush paints.
std::vector<int> BrushRotations(PipeType type, int count) {
  // Paired knees stand back to back and paired straights cross. An unlisted combination, such as
  // the initial DEFAULT brush, gives no rotations, so Paint adds nothing.
  if (count == 1 && type != PipeType::DEFAULT) return {0};
  if (count == 2 && type == PipeType::KNEED) return {0, 180};
  if (count == 2 && type == PipeType::STRAIGHT) return {0, 90};
  return {};
}

}  // namespace

std::string SaveMessage(bool isSaved) { return isSaved ? "保存成功" : "保存失败"; }

PlumberEditorModel::PlumberEditorModel() {
  Message::AddListener(MsgType::FIND_ONE_ANSWER_PATH,
                       {this, &PlumberEditorModel::OnAnswerPathFind});
}

std::string PlumberEditorModel::SelectPipe(PipeType type, int count) {
  selectedPipe = type;
  num = count;
  return fmt::format("当前水管:{}颜色:{}个数:{}", type, color, count);
}

void PlumberEditorModel::ClearSelectedPipeColor(PipeType type) {
  // Compares with the kind still selected, so this has to run before SelectPipe overwrites it.
  if (selectedPipe != type) color = PipeColor::WHITE;
}

void PlumberEditorModel::IncStartColorIndex() { StepColor(startColorTemp, 1); }
void PlumberEditorModel::DecStartColorIndex() { StepColor(startColorTemp, -1); }
void PlumberEditorModel::IncEndColorIndex() { StepColor(endColorTemp, 1); }
void PlumberEditorModel::DecEndColorIndex() { StepColor(endColorTemp, -1); }

void PlumberEditorModel::BindEditorMap() {
  const PlumberModel& board = PlumberModel::inst();
  // Copies only the PipeMap part. The pipes are shared pointers, so turning one here turns it in
  // PlumberModel too.
  static_cast<PipeMap&>(*this) = board;
  // endNum is a member of this class, so the assignment above does not carry it over.
  endNum = board.endNum;
}

PipeModel* PlumberEditorModel::GetNormalPipe(int index) const {
  const auto found = std::ranges::find(normalPipe, index, &PipeModel::indexInMap);
  return found == normalPipe.end() ? nullptr : found->get();
}

void PlumberEditorModel::Paint(int index) {
  for (int rotation : BrushRotations(selectedPipe, num)) {
    AddPipe(std::make_shared<PipeModel>(selectedPipe, index, rotation, color));
  }
}

void PlumberEditorModel::AddPipe(const PipePtr& pipe) {
  Place(pipe);
  if (pipe->pipeType == PipeType::END) ++endNum;
}

void PlumberEditorModel::RemovePipe(int index) {
  // The kind has to be read while the cell still holds its pipe, or endNum would no longer match
  // the painted ends.
  if (GetPipeType(index) == PipeType::END) --endNum;
  pipes.Remove(index);
  starts.Remove(index);
  std::erase_if(normalPipe, [&](const PipePtr& pipe) { return pipe->indexInMap == index; });
}

void PlumberEditorModel::ClearMapInfo() {
  ClearPipes();
  endNum = 0;
}

std::string PlumberEditorModel::TestResult() {
  if (starts.empty()) return "未设置任何起点";
  if (normalPipe.empty()) return "未添加任何普通水管";
  PlumberSolver& solver = PlumberSolver::Inst();
  solver.ClearMap();
  solver.BindMap(*this);
  solver.RefreshMap();
  return "地图信息已提交缓存";
}

std::string PlumberEditorModel::UpdateMapAndTest() {
  // Swapping cells rewrites keys in place, which leaves pipes out of order and starts under old
  // keys. Sorting first makes the rebuilt starts ascend by index too.
  std::ranges::sort(pipes, {}, &OrderedMap<int, PipeList>::Entry::first);
  starts.clear();
  for (const auto& [index, cell] : pipes) {
    if (cell.front()->pipeType == PipeType::START) starts.Set(index, cell.front());
  }
  return TestResult();
}

bool PlumberEditorModel::CreateLevelData() const {
  return PlumberSaveTool::SaveLevelData({modeNum, levelNum, mapLength, Describe()});
}

std::string PlumberEditorModel::CreateAnswerData() const {
  // Each source and each end needs a route, so 2 sources, 3 ends and 2 routes leave 3 - 2 = 1
  // missing. Signed sizes let a surplus of routes come out negative and pass.
  const auto missing = std::max<long>(std::ssize(starts), endNum) - std::ssize(answerPathList);
  if (missing > 0) return fmt::format("答案设置不正确，缺少{}条路线", missing);
  return SaveMessage(PlumberSaveTool::SaveAnswerData({modeNum, levelNum, answerPathList}));
}

}  // namespace cabinet::plumber
