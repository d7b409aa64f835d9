/*
 * Gives the level tools one kit for making, proving, comparing, rating and playing maze levels.
 * Text passes through Read, which refuses what the game would not play, before a level is proved,
 * compared, rated or played. Prove runs the stored answer and then the game's own hints on a
 * simulated game, while Play sends the stored answer to the driver as drags.
 */
#include "driver/driver.h"
#include "games/maze_dash/picture.h"
#include "games/maze_dash/plan.h"
#include "games/maze_dash/rating.h"
#include "games/mazes/maze_dash/rules/maze_dash_play.h"
#include "levels/symmetry.h"
#include "platform/toolkit/widget.h"

namespace cabinet::maze_dash {
namespace {

using levels::Level;

MazeDashLevelData Read(const Level& level) {
  MazeDashLevelData data = levels::Readable(MazeDashLevelData::FromJson(level.text));
  Require(data.IsPlayable(MazeDashConfigData::Standard()), "the game refuses it");
  return data;
}

/// Plays a swipe out frame by frame, as the window does.
void Swipe(MazeDashPlay& play, MazeDashDirection direction) {
  Require(play.CanMove(), "it is won before its answer ends");
  play.StartMove(direction);
  while (!play.Advance(1 / 45.f)) {
  }
  play.TrackAnswer();
}

void RequireConventions(const MazeDashLevelData& data) {
  for (const auto& [cell] : data.lstPlayerData) {
    Require(!data.dicItemData.Contains(cell), "a snake starts on an item");
  }
  MazeDashLevelData related = data;
  // Relating the locks again must change nothing, so a level that lacks a link is refused.
  related.RelateLocksToKeys(MazeDashConfigData::Standard());
  Require(related == data, "a lock does not list every key");
}

// The order has to match both the values of MazeDashDirection and the letters of ARROW_LETTERS, as
// the same index is used for all three.
constexpr std::array<IVec2, 4> STEPS{{{1, 0}, {0, 1}, {-1, 0}, {0, -1}}};

class MazeDashKit : public levels::Kit {
  void Generate(levels::Campaign& campaign) const override { MakeModes(campaign); }

  void Prove(const Level& level) const override {
    MazeDashModel model = Started(Read(level));
    Require(model.mode == LevelOf(level.mode) && model.level == level.num, "it is numbered {}_{}",
            model.mode, model.level);
    RequireConventions(model.levelData);
    // The rules and the play below work on the same model, so each check sees the swipes made so
    // far.
    const MazeDashModelTool rules(model);
    Require(!rules.IsGameEnd(), "it is won at the start");

    MazeDashPlay play(model);
    for (MazeDashDirection direction : model.levelData.staAnswer) Swipe(play, direction);
    Require(rules.IsGameEnd(), "its answer does not win");

    play.ResetHandle();
    // One tip may lead to several moves, and they are played out before the win is checked. When
    // the tips end without a win, the level is refused.
    while (play.CanTip()) {
      play.TipHandle();
      while (const auto direction = play.NextTipMove()) Swipe(play, *direction);
      if (rules.IsGameEnd()) return;
    }
    Require(false, "hints do not win");
  }

  std::string Canonical(const Level& level) const override {
    const MazeDashLevelData data = Read(level);
    const IVec2 size{data.colCount, data.rowCount};
    const std::string picture = ToPicture(data);
    return levels::LeastOverSymmetries([&](levels::Symmetry symmetry) {
      std::string turned = symmetry.Grid(picture, size);
      for (char& letter : turned) {
        // Digits are made alike, so that levels which differ only in them compare equal.
        if (letter >= '1' && letter <= '9') letter = '1';
        // Moving an arrow's letter is not enough, as its direction turns too: if the symmetry
        // takes {1, 0} to {0, 1}, the letter at index 0 becomes the one at index 1.
        if (const auto way = ARROW_LETTERS.find(letter); way != ARROW_LETTERS.npos) {
          letter =
              ARROW_LETTERS[std::ranges::find(STEPS, symmetry.Turn(STEPS[way])) - STEPS.begin()];
        }
      }
      // The width tells apart boards that have the same letters in rows of another length.
      return fmt::format("{}:{}", symmetry.Size(size).x, turned);
    });
  }

  Json Rate(const Level& level) const override {
    MazeDashModel model = Started(Read(level));
    Json report = Json::Object(
        {{"columns", model.levelData.colCount}, {"board", ToPicture(model.levelData)}});
    // Without a rating, the report holds just the columns and the board.
    if (const auto rating = Rating::Of(model)) {
      report.Set("swipes", rating->shortest.size())
          .Set("solutions", rating->solutions)
          .Set("difficulty", rating->Difficulty());
    }
    return report;
  }

  void Play(const Level& level, Driver& driver) const override {
    const Rect board = driver.Get("frmPlay").GlobalBox();
    const Rect room = driver.Get("frmContent").GlobalBox();
    Require(room.Contains(board.position) && room.Contains(board.Max()), "the board does not fit");
    for (MazeDashDirection direction : Read(level).staAnswer) {
      driver.Drag(
          {board.Center(), board.Center() + 40.f * Vec2(STEPS[static_cast<int>(direction)])});
      driver.Wait(0.15f);
    }
  }
};

const levels::Registration<MazeDashKit> REGISTRATION{GameName::MAZE_DASH};

}  // namespace
}  // namespace cabinet::maze_dash
