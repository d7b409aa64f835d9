/*
 * Turns the clicks of three buttons into work on the level in the shared tangram model. Confirming
 * looks up a level's text by mode and number, parses it or builds an empty level from the size
 * fields, and stores the result in the model. While the model holds no level, the random button
 * does nothing and the save button only reports the lack.
 */
#include "games/shapes/tangram/editor/tangram_editor_window.h"

#include "UI/Common/UIEditorBtn.h"
#include "UI/Common/UIEditorField.h"
#include "UI/Tangram/UITangramEditorFrame.h"
#include "games/shapes/tangram/rules/tangram_io_manager.h"
#include "games/shapes/tangram/rules/tangram_model_proxy.h"
#include "platform/base/strings.h"
#include "platform/toolkit/text_field.h"
#include "progress/game_level_data_tool.h"

namespace cabinet::tangram {
namespace {

using UI::Tangram::UITangramEditorFrame;

/// Nothing, after logging why, unless the field holds a whole number from 1 up.
std::optional<int> ReadCount(const UI::Common::UIEditorField& field) {
  // An empty optional orders below every number, so text that does not parse fails the same test
  // as 0 or −3.
  const auto number = ParseNumber<int>(field.input->Text());
  if (number > 0) return number;
  Log::Error("@TangramEditorWindow {} needs a whole number from 1 up, not \"{}\"", field.name,
             field.input->Text());
  return std::nullopt;
}

}  // namespace

TangramEditorWindow::TangramEditorWindow() {
  modal = true;
  fitType = FitScreen::FullScreen;
}

void TangramEditorWindow::OnInit() {
  WindowExtend::OnInit();
  auto& frame = *Skin<UITangramEditorFrame>();
  frame.btnConfirm->onClick.Add({this, &TangramEditorWindow::OnConfirmClick});
  frame.btnSaveLevel->onClick.Add({this, &TangramEditorWindow::OnSaveLevelDataClick});
  frame.btnRandomShape->onClick.Add({this, &TangramEditorWindow::RandomHandle});
}

void TangramEditorWindow::OnConfirmClick() {
  auto& frame = *Skin<UITangramEditorFrame>();
  // Both fields are read before either is tested, so two bad entries are both logged on one click.
  const auto mode = ReadCount(*frame.txtMode), level = ReadCount(*frame.txtLevel);
  if (!mode || !level) return;
  const auto text =
      GameLevelDataTool::ReadLevelText({GameName::TANGRAM, ModeOfLevel(*mode), *level});
  if (!text) return;

  // A blank entry or the bare word null stands for a level not made yet and starts from the size
  // fields. Other text has to parse.
  const auto loaded =
      Trim(*text).empty() || Trim(*text) == "null" ? MakeEmptyLevel() : ParseTangramLevel(*text);
  if (!loaded) return;
  // Reached only with a usable level, so a failed load keeps the one being edited. Mode and number
  // come from the fields because the text does not carry them, and saving builds the file's key
  // from them.
  TangramLevelData& levelData = TangramModel::inst().levelData.emplace(*loaded);
  levelData.mode = *mode;
  levelData.level = *level;
  // This has to follow the emplace, since RandomHandle returns at once when the model has no
  // level.
  if (levelData.lstPolygon.empty()) RandomHandle();
  frame.txtEditorState->SetText("");
}

std::optional<TangramLevelData> TangramEditorWindow::MakeEmptyLevel() const {
  const auto& frame = *Skin<UITangramEditorFrame>();
  const auto lines = ReadCount(*frame.txtRowCount), columns = ReadCount(*frame.txtColCount);
  if (!lines || !columns) return std::nullopt;
  return TangramLevelData{.lineCount = *lines, .columnCount = *columns};
}

void TangramEditorWindow::RandomHandle() {
  if (!TangramModel::inst().levelData) return;
  if (const auto count = ReadCount(*Skin<UITangramEditorFrame>()->txtShapeCount)) {
    TangramModelProxy::inst().RandomShapeHandle(*count);
  }
}

void TangramEditorWindow::OnSaveLevelDataClick() {
  tk::TextField& state = *Skin<UITangramEditorFrame>()->txtEditorState;
  const auto& level = TangramModel::inst().levelData;
  if (!level) return state.SetText("保存失败！关卡数据为空！");
  const bool isSaved = TangramIOManager::SaveLevelData(GameName::TANGRAM, *level);
  state.SetText(Format(isSaved ? "关卡{0}_{1}保存成功！" : "关卡{0}_{1}保存失败！", level->mode,
                       level->level));
}

}  // namespace cabinet::tangram
