/*
 * Makes one colour-fill level from a recipe: it draws an outline, covers it with paths, varies
 * these while the search finds too many solutions, and then adds the recipe's marks one by one.
 * The latest survey goes from step to step, as the measure for the next change and as the
 * solutions that a mark has to tell apart. A step that fails yields no level.
 */
#include "games/color_fill/fill_makers.h"
#include "games/color_fill/path_cover.h"

namespace cabinet::colorfill {
namespace {

constexpr SearchLimits LIMITS{.solutions = 60, .steps = 9000};
constexpr int VARIATIONS = 30, MOST_SOLUTIONS = 2;
/// Each mark is expected to halve the solutions, at the least.
int SolutionsBeforeMarks(const ColorRecipe& recipe) {
  // No marks allow 1 solution, three allow 8, and from six on the search limit of 60 holds.
  return std::min(1 << recipe.marks.size(), LIMITS.solutions);
}

/// Colours that could be mistaken for another come in only when the rest are used up.
std::vector<ColorType> ChooseColors(int count, Random& random) {
  using enum ColorType;
  constexpr int DISTINCT = 6;
  std::vector colors{RED, BLUE, YELLOW, GREEN, PURPLE, GREEN1, ORANGE, PINK, BLACK, CYAN};
  // Up to six colours are drawn from the first six, while eight also bring in GREEN1 and ORANGE.
  // The count must not exceed the ten listed.
  colors.resize(std::max(count, DISTINCT));
  random.Shuffle(colors);
  return colors;
}

int Looseness(const Survey& survey) {
  // A search that was cut short counts as 61, looser than any finished one.
  return survey.isWhole ? static_cast<int>(survey.solutions.size()) : LIMITS.solutions + 1;
}

}  // namespace

std::optional<levels::Candidate> MakeLevel(const ColorRecipe& recipe, Random& random) {
  const auto outline = Outline::Draw(recipe.size, recipe.blocked, random);
  auto cover = outline ? PathCover::Draw(*outline, recipe.colors, random) : std::nullopt;
  if (!cover) return std::nullopt;
  const std::vector<ColorType> colors = ChooseColors(recipe.colors, random);

  Survey survey = Search(outline->WithAnswer(cover->GetPaths(), colors), LIMITS);
  for (int i = 0; i < VARIATIONS && Looseness(survey) > SolutionsBeforeMarks(recipe); ++i) {
    const PathCover varied = cover->Varied(random);
    // Finding more solutions than the present cover has would be wasted work, so the search may
    // stop there.
    const SearchLimits noLooser{std::min(Looseness(survey), LIMITS.solutions), LIMITS.steps};
    Survey tried = Search(outline->WithAnswer(varied.GetPaths(), colors), noLooser);
    // An equal result is accepted, so the cover can keep changing where no single variation
    // improves it.
    if (Looseness(tried) > Looseness(survey)) continue;
    cover = varied;
    survey = std::move(tried);
  }

  LevelData level = outline->WithAnswer(cover->GetPaths(), colors);
  int tellingMarks = 0;
  for (Mark mark : recipe.marks) {
    if (!PlaceMark(level, mark, survey.solutions, random)) return std::nullopt;
    const int before = Looseness(survey);
    survey = Search(level, LIMITS);
    tellingMarks += Looseness(survey) < before;
  }
  if (Looseness(survey) > MOST_SOLUTIONS) return std::nullopt;
  // Ranks by the marks that cut down the solutions, less the solutions left: three such marks and
  // one solution give 2.
  return levels::Candidate{ToText(level), survey.Difficulty(),
                           static_cast<double>(tellingMarks - Looseness(survey))};
}

}  // namespace cabinet::colorfill
