/*
 * Lists the names in `LANGUES`, marks the current language and switches to the one clicked. A list
 * index is also an index into `LANGUES`, which the renderer and the click handler both rely on.
 */
#include "ui/dialogs/langue_window.h"

#include "UI/Common/UILangueRender.h"
#include "UI/Common/UILangueWindow.h"
#include "i18n/langue_code.h"
#include "i18n/langue_model.h"
#include "progress/lobby_utils.h"

namespace cabinet {

using LangueDef::LANGUES;
using UI::Common::UILangueRender;

void LangueWindow::OnInit() {
  WindowExtend::OnInit();
  tk::List* list = Skin<UI::Common::UILangueWindow>()->lstLangue;
  list->SetItemRenderer<UILangueRender>([](int index, UILangueRender* item) {
    item->txtLangue->SetText(std::string(LANGUES[index].name));
  });
  list->SetItemCount(std::size(LANGUES));
  if (const auto* current = LangueDef::Find(LangueModel::inst().langueCode())) {
    // `Find` gives a pointer into `LANGUES`, so its distance from the start is the index.
    list->SetSelectedIndex(static_cast<int>(current - LANGUES));
    list->ScrollToView(list->SelectedIndex());
  }
  list->onClickItem.Add({this, &LangueWindow::OnLangueClick});
}

void LangueWindow::OnLangueClick(int index) {
  LangueModel& model = LangueModel::inst();
  // Choosing the current language neither restarts nor closes.
  if (LANGUES[index].code == model.langueCode()) return;
  model.ChangeLangue(LANGUES[index].code);
  LobbyUtils::RestartGame();
  Close();
}

}  // namespace cabinet
