/*
 * Drives the pipe editor as a user would: tests paint cells into the shared editor model, turn
 * them with the editor tool, and compare the texts, tap counts and files that come out. The
 * fixture points the editor root at a temporary folder before the tools are used, so levels and
 * answers are written there. An answer has to be flooded afresh before it is saved, and batch runs
 * read back what earlier saves left in the folder.
 */
#include <gmock/gmock.h>

#include "core/editor_files.h"
#include "games/pipes/plumber/editor/plumber_editor_tool.h"
#include "games/pipes/plumber/rules/plumber_model.h"
#include "games/pipes/plumber/rules/plumber_save_tool.h"
#include "games/pipes/plumber/rules/plumber_tool.h"
#include "platform/base/strings.h"
#include "platform/host/process.h"
#include "support/log_capture.h"
#include "support/temp_folder.h"

namespace cabinet::plumber {
namespace {

using enum PipeType;

class PlumberEditor : public ::testing::Test {
 protected:
  PlumberEditor() {
    host::Process::inst().editorRoot = root.Path();
    PlumberTool::inst().Init();
    model.mapLength = 3;
  }

  // Ordinary pipes are painted white and sources and ends red, so a painted source matches a
  // painted end. Each turn adds 90 degrees: a START with 3 turns stands at 270.
  void Paint(int cell, PipeType type, int turns = 0, int count = 1) {
    model.color = IsOrdinary(type) ? PipeColor::WHITE : PipeColor::RED;
    model.SelectPipe(type, count);
    model.Paint(cell);
    while (turns-- > 0) tool.RotatePipe(cell);
  }

  /// From the top left corner across, and down to the right edge's middle.
  void PaintSolvedBoard() {
    Paint(0, START, 3);
    Paint(1, STRAIGHT, 1);
    Paint(2, KNEED, 2);
    Paint(5, END, 2);
  }

  std::string SaveAnswer() {
    // The old answer goes first, so the routes that are saved come from this flood alone.
    model.ClearAnswer();
    model.UpdateMapAndTest();
    return model.CreateAnswerData();
  }

  test::TempFolder root;
  PlumberEditorModel& model = PlumberEditorModel::inst();
  PlumberEditorTool& tool = PlumberEditorTool::inst();
};

TEST_F(PlumberEditor, SaysWhatABoardStillLacks) {
  EXPECT_EQ(model.SelectPipe(KNEED, 2), "当前水管:KNEED颜色:WHITE个数:2");
  EXPECT_EQ(model.TestResult(), "未设置任何起点");
  Paint(0, START);
  EXPECT_EQ(model.TestResult(), "未添加任何普通水管");
  Paint(1, STRAIGHT);
  EXPECT_EQ(SaveAnswer(), "答案设置不正确，缺少1条路线");
  EXPECT_FALSE(EditorFiles::Read(PlumberSaveTool::AnswerPath(1, 1)));
}

TEST_F(PlumberEditor, CountsTheTapsToTheAnswerByEachCellsSymmetry) {
  struct Case {
    PipeType type;
    int count, turns, wanted, taps;
  };
  // The route names cell 4 twice and the empty cell 8 once, yet only the taps for cell 4 count,
  // and only once. A pair of bends looks the same after 180 degrees, so going from 0 to 270 takes
  // 1 tap, where a single bend takes 3. Crossed straights look the same after any quarter turn and
  // need 0.
  for (auto [type, count, turns, wanted, taps] : {Case{KNEED, 1, 0, 270, 3},
                                                  {STRAIGHT, 1, 1, 270, 0},
                                                  {STRAIGHT, 1, 1, 0, 1},
                                                  {STRAIGHT, 2, 1, 0, 0},
                                                  {KNEED, 2, 0, 270, 1},
                                                  {TMODE, 1, 3, 90, 2}}) {
    model.ClearMapInfo();
    Paint(4, type, turns, count);
    PlumberModel::inst().InitAnswer({.pathList = {{{{4, wanted}, {8, 0}, {4, wanted}}}}});
    EXPECT_EQ(tool.AnswerStep(), taps) << EnumName(type) << count;
    tool.SetAnswer();
    EXPECT_EQ(tool.AnswerStep(), 0) << EnumName(type) << count;
  }
}

TEST_F(PlumberEditor, ShufflingTurnsPairsTogetherAndLeavesSourcesAndEnds) {
  PaintSolvedBoard();
  Paint(4, KNEED, 0, 2);
  for (int round = 1; round <= 8; ++round) {
    tool.ShuffleSP();
    const auto pair = model.GetPipeModel(4);
    // The halves of a double bend must stay opposite each other, or both would claim the same
    // exit.
    EXPECT_EQ(TurnBetween(pair[0]->Rotation(), pair[1]->Rotation()), 180);
    // The straight starts at 90 degrees, an odd number of quarter turns, and its parity flips
    // every round. Each shuffle therefore leaves it lying the other way.
    EXPECT_EQ(model.GetNormalPipe(1)->DefaultRotation() / 90 % 2, (1 + round) % 2);
    EXPECT_EQ(model.GetPipeModel(0)[0]->Rotation(), 270);
  }
}

TEST_F(PlumberEditor, BatchesMeasureSavedLevelsAndLeaveUnreadableOnesAlone) {
  PaintSolvedBoard();
  ASSERT_TRUE(model.CreateLevelData());
  EXPECT_EQ(tool.AnswerLevelNamed("1_1_answer"), "保存成功");
  // The saved answer wants this bend at 180. One more turn puts it at 270, and as taps go one way
  // only, it takes 3 to get back, which is the 3 in the table below.
  tool.RotatePipe(2);
  ASSERT_TRUE(model.CreateLevelData());
  const auto saved = EditorFiles::Read(PlumberSaveTool::LevelPath(1, 1));
  ASSERT_TRUE(EditorFiles::Write(PlumberSaveTool::LevelPath(1, 2), "damaged"));

  const test::LogCapture log;
  // The batch succeeds although 1_2 cannot be read; that file must keep its content.
  EXPECT_TRUE(tool.ReCreateLevelInfo());
  for (const char* name : {"1_2", "1_3", "notes", "1_x"}) {
    EXPECT_EQ(tool.AnswerLevelNamed(name), NO_SUCH_LEVEL);
  }
  EXPECT_TRUE(log.Mentions("bad level"));
  EXPECT_THAT(EditorFiles::List(PlumberSaveTool::FOLDER),
              ::testing::ElementsAre("1_1.json", "1_1_answer.json", "1_2.json"));
  EXPECT_EQ(EditorFiles::Read(PlumberSaveTool::LevelPath(1, 1)), saved);
  EXPECT_EQ(EditorFiles::Read(PlumberSaveTool::LevelPath(1, 2)), "damaged");

  ASSERT_TRUE(tool.CreateAnswerStepData());
  const std::string table = EditorFiles::Read("stepData.txt").value();
  const auto lines = Split(table, '\n');
  ASSERT_EQ(lines.size(), 401);
  // Rows end in CR LF and are split at the LF, so the CR stays on the row.
  EXPECT_EQ(lines[0],
            "1_1\t3\tS:1\tDS:0\tK:1\tDK:0\tT:0\tALL:2\tDIF:4\tRED_S:1\tBLUE_S:0\tGREEN_S:0\tRED_E:1"
            "\tBLUE_E:0\tGREEN_E:0\tPURPLE_E:0\tYELLOW_E:0\tCYAN_E:0\r");
  // A level that cannot be measured keeps its row, with -1 for the taps.
  EXPECT_THAT(lines[1], ::testing::StartsWith("1_2\t-1\tS:0"));
}

TEST_F(PlumberEditor, NeitherAFailedWriteNorAnUnreadableBoardCountsAsSaved) {
  const test::LogCapture log;
  PaintSolvedBoard();
  model.mapLength = 0;
  model.TestResult();
  EXPECT_FALSE(model.CreateLevelData());

  model.mapLength = 3;
  // A plain file in the folder's place makes the writes below it fail.
  ASSERT_TRUE(EditorFiles::Write("Assets", "a file where the folder should be"));
  EXPECT_FALSE(model.CreateLevelData());
  EXPECT_EQ(SaveAnswer(), "保存失败");
  EXPECT_EQ(log.problems.size(), 3);
}

}  // namespace
}  // namespace cabinet::plumber
