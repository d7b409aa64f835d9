/*
 * Puts the plumber editor on the stage when its component starts, turns digit keys into brush
 * choices on each update, and disposes of the frame at the end.
 */
#include "games/pipes/plumber/editor/plmber_eidtor_init.h"

#include "UI/Plumber/PlumberBinder.h"
#include "UI/Plumber/UIPlumberEditorFrame.h"
#include "games/pipes/plumber/rules/plumber_tool.h"
#include "platform/host/input.h"
#include "platform/toolkit/stage.h"
#include "ui/ui_package_name.h"
#include "ui/ui_tool.h"

namespace cabinet::plumber {

using UI::Plumber::UIPlumberEditorFrame;

void PlmberEidtorInit::OnStart() {
  // The frame draws its board as it is constructed, so the bindings, packages and PlumberTool are
  // set up before it.
  UI::Plumber::PlumberBinder::BindAll();
  UITool::LoadUIPackage(UIPackageName::COMMON);
  UITool::LoadUIPackage(UIPackageName::PLUMBER);
  PlumberTool::inst().Init();

  tk::Root& root = tk::Root::inst();
  _frame = root.AddChild(UIPlumberEditorFrame::CreateInstance());
  _frame->SetSize(root.Size());
  _frame->Follow(tk::Relation::SIZE);
}

void PlmberEidtorInit::OnUpdate(float) {
  // Digits typed while a widget has the focus, such as a level number, must not change the brush.
  if (!_frame || tk::Stage::inst().Focus()) return;
  for (int brush = 0; brush < UIPlumberEditorFrame::BRUSH_COUNT; ++brush) {
    // Brushes count from 0 and keys from 1, so key 1 picks brush 0.
    if (host::Input::inst().GetKeyDown(host::DigitKey(brush + 1))) _frame->SelectBrush(brush);
  }
}

void PlmberEidtorInit::OnDestroy() {
  if (_frame) _frame->Dispose();
}

}  // namespace cabinet::plumber
