/*
 * Loads the selected level into the model and then opens the game's window.
 */
#include "games/shapes/escape/escape_manager.h"

#include "core/asset_manager.h"
#include "core/message.h"
#include "games/shapes/escape/rules/escape_model.h"
#include "progress/game_level_data_tool.h"
#include "ui/window_manager.h"

namespace cabinet::escape {

void EscapeManager::Init() {
  LoadSound();
  LoadLevelData();
}

void EscapeManager::Dispose() { EscapeModel::inst().Clear(); }

void EscapeManager::LoadSound() {
  auto& moveEnd = EscapeModel::inst().moveEnd;
  // Clear keeps the clip, so it is loaded only if the model does not have it yet.
  if (!moveEnd) moveEnd = AssetManager::Load<host::AudioClip>("Sound/Escape/move_end");
}

void EscapeManager::LoadLevelData() {
  const auto text = GameLevelDataTool::ReadLevelText();
  auto map = text ? ParseEscapeMap(*text) : std::nullopt;
  if (!map) return;

  const GameSltInfo& selection = GameSltInfo::inst();
  // The model is filled before the window opens and before the message announces the game.
  EscapeModel::inst().InitEscapeData(std::move(*map), selection.Level(), selection.num);
  WindowManager::Open(WindowId::ESCAPE);
  Message::Send(MsgType::ENTER_GAME);
}

}  // namespace cabinet::escape
