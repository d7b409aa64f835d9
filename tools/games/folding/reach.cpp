/*
 * Works out which shapes each colour can be folded into, and judges a level by them. The
 * constructor tries folds on the game model, one colour at a time, and keeps the shapes, the
 * solution and the board as bit masks; the queries read only these. Answer checks that the
 * solution is in reach, while DoesOrderMatter and Difficulty take it for granted.
 */
#include "games/folding/reach.h"

#include <cmath>

namespace cabinet::folding {
namespace {

/// Adds the shape that the colour has now, and all that grow from it.
void Explore(FoldingBlocksGameModel& model, int color, const Option& now,
             std::vector<Option>& options) {
  // A shape met before is not explored again, so the folds kept for it are the first that were
  // found.
  if (std::ranges::count(options, now.cells, &Option::cells) > 0) return;
  options.push_back(now);
  for (Direction direction : FOLD_DIRECTIONS) {
    const auto added = model.CanFoldBlocks(color, direction);
    if (!added) continue;
    Option next{now.cells | MaskOf(*added, model.levelData().width), now.folds};
    next.folds.push_back(direction);
    model.FoldBlocks(color, direction, *added);
    Explore(model, color, next, options);
    // Puts the model back, so that the next direction, and later the next colour, begins from the
    // same position.
    model.Undo();
  }
}

/// The cells that some of a colour's shapes cover, and those that all of them do.
struct Claim {
  Mask possible, certain = ~Mask();
};

/// Drops each shape that takes a cell which another colour is sure of, or leaves one that no other
/// colour can cover. Says whether any was dropped.
bool RuleOut(std::vector<std::vector<Mask>>& shapes, const Mask& board) {
  // Claims are taken before anything is dropped, so the result of a round does not depend on the
  // order of the colours.
  std::vector<Claim> claims(shapes.size());
  for (std::size_t color = 0; color < shapes.size(); ++color) {
    for (const Mask& shape : shapes[color]) {
      claims[color].possible |= shape;
      claims[color].certain &= shape;
    }
  }
  // Say the board is cells 0 to 3, one colour has {0} and {0, 1}, the other {3} and {2, 3}. Only
  // the first can cover 1 and only the second 2, so {0} and {3} go in one round.
  std::size_t dropped = 0;
  for (std::size_t color = 0; color < shapes.size(); ++color) {
    Mask taken, needed = board;
    for (std::size_t other = 0; other < shapes.size(); ++other) {
      if (other == color) continue;
      taken |= claims[other].certain;
      needed &= ~claims[other].possible;
    }
    dropped += std::erase_if(shapes[color], [&](const Mask& shape) {
      return (shape & taken).any() || (needed & ~shape).any();
    });
  }
  return dropped > 0;
}

}  // namespace

Mask MaskOf(const Cells& cells, int width) {
  Mask mask;
  // With width 6, cell {2, 1} is bit 8. A position of 128 or more makes set throw.
  for (IVec2 cell : cells) mask.set(cell.y * width + cell.x);
  return mask;
}

Reach::Reach(const FoldingBlocksLevelData& level) : _options(level.ColorCount()) {
  FoldingBlocksGameModel model;
  model.Init(level);
  for (int color = 0; color < level.ColorCount(); ++color) {
    const Mask start = MaskOf(level.lstStartGrids[color], level.width);
    Explore(model, color, {start}, _options[color]);
    _board |= _solution.emplace_back(start | MaskOf(level.lstTipGrids[color], level.width));
  }
}

const Option* Reach::Right(std::size_t color) const {
  const auto found = std::ranges::find(_options[color], _solution[color], &Option::cells);
  return found == _options[color].end() ? nullptr : &*found;
}

std::optional<std::vector<FoldingBlocksOperationModel>> Reach::Answer() const {
  std::vector<FoldingBlocksOperationModel> answer;
  for (int color = 0; color < std::ssize(_options); ++color) {
    if (!Right(color)) return std::nullopt;
    for (Direction direction : Right(color)->folds) answer.push_back({color, direction});
  }
  return answer;
}

bool Reach::DoesOrderMatter() const {
  // Folds along different axes commute; opposite ones do not.
  for (std::size_t color = 0; color < _options.size(); ++color) {
    for (Direction a : Right(color)->folds) {
      for (Direction b : Right(color)->folds) {
        // From x 1, left then right gives 0 to 3, but right then left gives -1 to 2.
        if (StepOf(a) == -StepOf(b)) return true;
      }
    }
  }
  return false;
}

std::optional<int> Reach::RoundsOfReasoning() const {
  std::vector<std::vector<Mask>> shapes;
  for (const auto& options : _options) {
    shapes.emplace_back();
    for (const Option& option : options) shapes.back().push_back(option.cells);
  }
  int rounds = 0;
  while (RuleOut(shapes, _board)) ++rounds;
  // The last call, which drops nothing, is not counted as a round. A colour with no shape left
  // fails here too.
  const bool isSettled = std::ranges::all_of(shapes, [](auto& left) { return left.size() == 1; });
  return isSettled ? std::optional(rounds) : std::nullopt;
}

std::optional<double> Reach::Difficulty() const {
  const auto rounds = RoundsOfReasoning();
  if (!rounds) return std::nullopt;
  double difficulty = 2.0 * (*rounds - 1);
  for (std::size_t color = 0; color < _options.size(); ++color) {
    const auto wrong = std::ranges::count_if(_options[color], [&](const Option& option) {
      // A shape that stays inside the solution is merely unfinished and does not count as wrong.
      return (option.cells & ~_solution[color]).any();
    });
    // Three wrong shapes add log2(4) = 2. Sixteenths add up exactly in binary, so the order of the
    // colours cannot change the sum.
    difficulty += std::round(16 * std::log2(1.0 + static_cast<double>(wrong))) / 16;
    difficulty += 0.25 * static_cast<double>(Right(color)->folds.size());
  }
  return difficulty;
}

}  // namespace cabinet::folding
