/*
 * Waits for the end of a loading phase only while the frame is on the stage. Each showing adds the
 * listeners and each removal takes them out, so a frame that is shown again does not gather
 * duplicates.
 */
#include "ui/start/ui_modal_waiting_frame.h"

#include "core/global_data.h"
#include "core/message.h"
#include "platform/engine/scenes.h"
#include "platform/toolkit/graph.h"
#include "platform/toolkit/root.h"

namespace cabinet::UI::Preload {
namespace {

void EndWait() { tk::Root::inst().CloseModalWait(); }

}  // namespace

void UIModalWaitingFrame::ConstructFromResource() {
  UIModalWaitingFrameBase::ConstructFromResource();
  onAddedToStage.Add({this, &UIModalWaitingFrame::StartListening});
  onRemovedFromStage.Add({this, &UIModalWaitingFrame::StopListening});
}

void UIModalWaitingFrame::StartListening() {
  // The same frame can be shown more than once, so both images return to full scale each time.
  imgTop->SetScale(1);
  imgBottom->SetScale(1);
  Message::AddListener(MsgType::GAME_START, {this, EndWait});
  engine::Scenes::inst().onActiveSceneChanged.Add({this, &UIModalWaitingFrame::OnSceneChanged});
}

void UIModalWaitingFrame::StopListening() {
  Message::RemoveListeners(this);
  engine::Scenes::inst().onActiveSceneChanged.RemoveOwner(this);
}

void UIModalWaitingFrame::OnSceneChanged(const std::string& scene) {
  // A change to some other scene leaves the curtain up; there it takes `GAME_START` to end the
  // wait.
  if (scene == SceneDef::PRELOAD || scene == SceneDef::LOBBY) EndWait();
}

}  // namespace cabinet::UI::Preload
