/*
 * Connects the plumber game to the level tools. A stored level is one text that holds a board and
 * its answer, and proving, comparing, rating and playing all begin by parsing both through Read,
 * which refuses a level lacking either. Proving, rating and playing work out their taps from that
 * same pair, so they agree on the way to a win.
 */
#include "driver/driver.h"
#include "games/plumber/plumber_maker.h"
#include "games/plumber/plumber_rating.h"
#include "games/plumber/plumber_trial.h"
#include "levels/symmetry.h"
#include "platform/base/files.h"
#include "platform/toolkit/component.h"

namespace cabinet::plumber {
namespace {

using levels::Level;

std::pair<PlumberLevelData, PlumberAnswerData> Read(const Level& level) {
  auto [board, answer] = levels::Readable(ParsePlumberLevel(level.text));
  Require(board && answer, "it has no board or no answer");
  return {std::move(*board), std::move(*answer)};
}

std::string ReadEditorFile(const std::filesystem::path& path) {
  const auto text = ReadFile(path);
  Require(text.has_value(), "can't read {}", path.string());
  return *text;
}

class PlumberKit : public levels::Kit {
 public:
  void Generate(levels::Campaign& campaign) const override { MakePlumberCampaign(campaign); }

  void Prove(const Level& level) const override {
    const auto [board, answer] = Read(level);
    ProveLevel(board, answer);
  }

  // However they are turned, the same pieces in the same cells are the same level.
  std::string Canonical(const Level& level) const override {
    // Each pipe adds one base-8 digit, so two pipes of a type numbered 2 give 2 * 8 + 2 = 18. Ends
    // are numbered from 32 by colour, while a source adds only its type. This relies on type
    // numbers below 8 and on the other cells staying below 32.
    constexpr int PAIR = 8, FIRST_END = 32;
    const auto [board, answer] = Read(level);
    std::vector<int> cells(board.mapLength * board.mapLength);
    for (const auto& [cell, type, color, rotation] : board.pipeList) {
      cells[cell] = type == PipeType::END ? FIRST_END + static_cast<int>(color)
                                          : cells[cell] * PAIR + static_cast<int>(type);
    }
    return levels::CanonicalGrid(cells, IVec2(board.mapLength), FIRST_END);
  }

  Json Rate(const Level& level) const override {
    const auto [board, answer] = Read(level);
    const PlumberRating rating = RateLevel(board, answer);
    return Json::Object({{"taps", rating.taps},
                         {"passes", rating.passes},
                         {"traces", rating.traces},
                         {"difficulty", rating.difficulty}});
  }

  void Play(const Level& level, Driver& driver) const override {
    const auto [board, answer] = Read(level);
    const Solution solution(board, answer);
    const auto& cells = driver.Get<tk::Component>("lstMap").Children();
    for (const auto& sweep : solution.Sweeps()) {
      for (int cell : sweep) {
        // A later sweep can come back to a pipe tapped in an earlier one, which may still be
        // turning.
        driver.WaitUntil([&] { return cells[cell]->IsTouchable(); }, "a pipe to come to rest");
        driver.Tap(*cells[cell]);
      }
    }
  }

  std::string Gather(const std::filesystem::path& file) const override {
    // For 12.json, the answer is read from 12_answer.json in the same folder.
    const auto answerFile = file.parent_path() / (file.stem().string() + "_answer.json");
    return ToText(PlumberData{ReadEditorFile(file), ReadEditorFile(answerFile)});
  }
};

const levels::Registration<PlumberKit> REGISTRATION{GameName::PLUMBER};

}  // namespace
}  // namespace cabinet::plumber
