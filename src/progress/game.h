#pragma once

#include <string>

#include "platform/base/delegate.h"
#include "ui/dialogs/confirm_close.h"

/// Shortcuts to the common dialogs. Their texts may hold markup.
namespace cabinet::Game {

/// While one question is open a second is refused, and its callbacks never run.
void ShowAskWindow(std::string ubbContent, Action onConfirm, Action onCancel = {});
/// Unless told otherwise, the frame's close button runs the callback too.
void ShowConfirmWindow(std::string ubbContent, Action confirmCallback = {},
                       ConfirmClose closeButton = ConfirmClose::CONFIRMS);
/// Offers coins for a video, if one is ready.
void CheckVideoEarnCoin();
/// Opens the rate-us dialog, and notes that the player has seen it.
void ShowScoreWindow(bool bDelayShow);

}  // namespace cabinet::Game
