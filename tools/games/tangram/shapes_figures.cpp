#include "games/tangram/shapes_figures.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "games/tangram/cutting.h"
#include "games/tangram/figures.h"
#include "games/tangram/tangram_maker.h"

namespace cabinet::tangram {
namespace {

using levels::Campaign, levels::Candidate;

constexpr int FIGURES_PER_MODE = 30;
/// A sprawling figure needs more pieces before they fit the tray: one more after so many misfits.
constexpr int MISFITS_PER_PIECE = 1500;

/// How the cuts of one mode's figures grow from its first figure to its last.
struct FigureMode {
  int fewestPieces, mostPieces;
  /// The most that the largest piece may outweigh the smallest, which falls as pieces grow alike.
  double firstSpread, lastSpread;
  /// How often a cut turns a corner, which makes pieces that interlock.
  double bendChance;
  /// The share of the candidates, ranked from easy to hard, from which each figure's cut is
  /// chosen, at the first figure and at the last.
  double firstFrom, lastFrom;
  int candidates;
};

const std::array<FigureMode, 3> FIGURE_MODES{{
    {4, 7, 4, 3, 0.25, 0.3, 0.6, 40},
    {8, 11, 4, 2.5, 0.3, 0.6, 0.9, 60},
    {12, 16, 3.5, 2.2, 0.35, 0.8, 1.0, 100},
}};

/// How much larger the largest piece is than the smallest.
double AreaSpread(const std::vector<Region>& pieces) {
  const auto [least, most] = std::ranges::minmax(pieces, {}, &Region::size);
  return static_cast<double>(most.size()) / static_cast<double>(least.size());
}

}  // namespace

void AddFigures(Campaign& campaign) {
  const auto figures = Figures();
  for (int mode = 0; mode < std::ssize(FIGURE_MODES); ++mode) {
    const FigureMode& style = FIGURE_MODES[mode];
    campaign.BeginMode();
    std::vector<Candidate> levels;
    if (mode == 0) campaign.Add(MakeGuide(campaign.Game()));
    // The guide stands before the first figure.
    const int first = std::max(0, mode * FIGURES_PER_MODE - 1);
    const int last = std::min<int>((mode + 1) * FIGURES_PER_MODE - 1, figures.size());
    for (int number = first; number < last; ++number) {
      const Figure& figure = figures[number];
      const Region board = RegionOfPicture(figure.picture);
      Require(Trace(board).has_value(), "the outline of the {} touches itself", figure.name);
      const double along = static_cast<double>(number - first) / std::max(1, last - first - 1);
      const int count = static_cast<int>(
          std::lround(style.fewestPieces + along * (style.mostPieces - style.fewestPieces)));
      const double spread = style.firstSpread + along * (style.lastSpread - style.firstSpread);
      int misfits = 0;
      const levels::Run run{.count = 1,
                            .candidates = style.candidates,
                            .from = style.firstFrom + along * (style.lastFrom - style.firstFrom)};
      auto chosen = campaign.Choose(run, [&](Random& random) {
        const auto pieces =
            CutAslant(board, count + misfits / MISFITS_PER_PIECE, style.bendChance, random);
        if (pieces.empty() || AreaSpread(pieces) > spread) return std::optional<Candidate>();
        auto level = Offer({board, pieces}, campaign.Game(), random);
        misfits += !level;
        return level;
      });
      levels.insert(levels.end(), chosen.begin(), chosen.end());
    }
    campaign.AddRising(std::move(levels));
  }
}

}  // namespace cabinet::tangram
