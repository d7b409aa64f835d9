/*
 * Loads the texts on creation, then opens the splash; a quick start sends THIRD_INITILIZED only
 * after that window is requested.
 */
#include "app/init_preload.h"

#include "core/message.h"
#include "i18n/langue_model.h"
#include "platform/host/process.h"
#include "ui/window_manager.h"

namespace cabinet {

void InitPreload::OnCreate() { LangueModel::inst().Init(); }

void InitPreload::OnStart() {
  WindowManager::Open(WindowId::PRELOAD);
  if (host::Process::inst().quickStart) Message::Send(MsgType::THIRD_INITILIZED);
}

}  // namespace cabinet
