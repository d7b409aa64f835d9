/*
 * Writes one line for each attribute, with the games that train it, into the window's text field.
 * The height relation is set before the text, so that the window follows the field when the text
 * changes its size.
 */
#include "lobby/brain/brain_tip_window.h"

#include <fmt/format.h>

#include "UI/Brain/UIBrainTipFrame.h"
#include "lobby/brain/brain_model.h"
#include "progress/lobby_model.h"
#include "progress/lobby_utils.h"

namespace cabinet {
namespace {

std::string GamesThatTrain(BrainType type) {
  const LobbyModel& lobby = LobbyModel::inst();
  std::vector<std::string> names;
  for (const GameName game : lobby.arrGameShowOrder) {
    // An extend game gets no entry of its own, even when its attribute matches.
    if (lobby.GetGameBrief(game).brainType == type && !LobbyUtils::IsExtendGame(game)) {
      names.push_back(LobbyUtils::GetGameName(game));
    }
  }
  return fmt::format("{}: {}", BrainModel::GetBrainTypeDesc(type), fmt::join(names, ", "));
}

}  // namespace

void BrainTipWindow::OnInit() {
  WindowExtend::OnInit();
  tk::TextField* txtBrainGames = Skin<UI::Brain::UIBrainTipFrame>()->txtBrainGames;
  AddRelation(txtBrainGames, tk::Relation::HEIGHT);
  RefreshBrainGames(*txtBrainGames);
}

void BrainTipWindow::RefreshBrainGames(tk::TextField& txtBrainGames) {
  std::vector<std::string> lines;
  for (const BrainType type : BrainModel::arrBrainType) lines.push_back(GamesThatTrain(type));
  txtBrainGames.SetText(fmt::format("{}", fmt::join(lines, "\n")));
  // Comes last, because the text has just changed the height.
  Center();
}

}  // namespace cabinet
