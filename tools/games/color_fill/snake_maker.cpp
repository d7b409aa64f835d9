/*
 * Makes one-line levels by a random climb. A trial joins an outline, a start and the survey of a
 * search that ran to its end and found a solution. Each polish step varies the outline or draws a
 * new start, and its trial replaces the best one unless it is easier. The first solution found
 * becomes the level's answer.
 */
#include <numeric>

#include "games/color_fill/fill_makers.h"
#include "games/color_fill/outline.h"

namespace cabinet::colorfill {
namespace {

constexpr SearchLimits LIMITS{.solutions = 200, .steps = 12000};
constexpr std::array COLORS{ColorType::BLACK};

struct Trial {
  Outline outline;
  int start;
  Survey survey;
};

/// A path changes squares of a chessboard with every step, which rules out most starts.
std::vector<int> PossibleStarts(const Outline& outline) {
  const auto side = [&](int cell) { return StepsBetween(outline.Place(cell), {}) % 2 ? 1 : -1; };
  std::vector<int> cells = outline.OpenCells();
  const int surplus = std::transform_reduce(cells.begin(), cells.end(), 0, std::plus(), side);
  // On an open 5 by 5 board 13 cells share the corner's colour, so the surplus is -1 and those 13
  // remain. With a surplus beyond 1 either way, none do.
  std::erase_if(cells, [&](int cell) { return surplus != 0 && surplus != side(cell); });
  return cells;
}

/// From that start if it is a possible one, or else from any.
std::optional<Trial> Try(const std::optional<Outline>& outline, int start, Random& random) {
  const std::vector<int> starts = outline ? PossibleStarts(*outline) : std::vector<int>();
  if (starts.empty()) return std::nullopt;
  if (std::ranges::count(starts, start) == 0) start = random.Pick(starts);
  const std::vector<int> open = outline->OpenCells();
  // The open cells are passed as one path just to give them a colour. Their order does not matter,
  // as the level has no numbers.
  Survey survey =
      Search(outline->WithAnswer({open}, COLORS), {{start, static_cast<int>(open.size())}}, LIMITS);
  if (!survey.isWhole || survey.solutions.empty()) return std::nullopt;
  return Trial{*outline, start, std::move(survey)};
}

}  // namespace

std::optional<levels::Candidate> MakeLevel(const SnakeRecipe& recipe, Random& random) {
  auto best = Try(Outline::Draw(recipe.size, recipe.blocked, random), -1, random);
  if (!best) return std::nullopt;
  for (int i = 0; i < recipe.polish; ++i) {
    // No cell is -1, so this draws a new start.
    auto tried = random.Chance(0.2) ? Try(best->outline, -1, random)
                                    : Try(best->outline.Varied(random), best->start, random);
    if (tried && tried->survey.Difficulty() >= best->survey.Difficulty()) best = std::move(tried);
  }
  const auto& solutions = best->survey.solutions;
  return levels::Candidate{ToText(best->outline.WithAnswer(solutions.front(), COLORS)),
                           best->survey.Difficulty(), -static_cast<double>(solutions.size())};
}

}  // namespace cabinet::colorfill
