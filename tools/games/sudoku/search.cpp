#include "games/sudoku/search.h"

#include <bit>
#include <numeric>
#include <optional>

#include "games/sudoku/rules/sudoku_tool.h"

namespace cabinet::sudoku {
namespace {

constexpr unsigned ALL_DIGITS = 0x1FF;

/// A contradiction can lie in a few units of a sparse board, and be met again under every guess
/// made elsewhere. So the search counts each unit's dead ends, and turns to the units that have
/// most.
class Search {
 public:
  Search(std::string_view code, int limit) : _code(code), _limit(limit) {
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
      if (_code[cell] == '.') {
        _blanks.push_back(cell);
        continue;
      }
      const unsigned bit = 1u << (_code[cell] - '1');
      if (!(Options(cell) & bit)) return;
      Toggle(cell, bit);
    }
    Fill();
  }

  std::vector<std::string> solutions;

 private:
  /// So many dead ends around a cell make it twice as urgent.
  static constexpr int PATIENCE = 32;

  static std::array<Unit, 3> UnitsOf(int cell) {
    using namespace SudokuTool;
    return {{{UnitKind::BLOCK, GetNodeBlock(cell)},
             {UnitKind::ROW, GetNodeRow(cell)},
             {UnitKind::COL, GetNodeCol(cell)}}};
  }

  unsigned Options(int cell) const {
    using namespace SudokuTool;
    return ALL_DIGITS &
           ~(_rows[GetNodeRow(cell)] | _cols[GetNodeCol(cell)] | _blocks[GetNodeBlock(cell)]);
  }

  void Toggle(int cell, unsigned bit) {
    _rows[SudokuTool::GetNodeRow(cell)] ^= bit;
    _cols[SudokuTool::GetNodeCol(cell)] ^= bit;
    _blocks[SudokuTool::GetNodeBlock(cell)] ^= bit;
  }

  /// What to try in one cell. With no options the board is a dead end.
  struct Branch {
    int cell;
    unsigned options;
  };

  int& DeadEnds(Unit unit) { return _deadEnds[static_cast<int>(unit.kind)][unit.number]; }

  /// A digit that has one place left in the unit, or none.
  std::optional<Branch> Forced(Unit unit) {
    unsigned placed = 0, once = 0, twice = 0;
    std::array<unsigned, 9> options{};
    for (int i = 0; i < 9; ++i) {
      const int cell = unit.Cell(i);
      if (_code[cell] != '.') placed |= 1u << (_code[cell] - '1');
      if (_code[cell] == '.') options[i] = Options(cell);
      twice |= once & options[i];
      once |= options[i];
    }
    if ((placed | once) != ALL_DIGITS) {
      ++DeadEnds(unit);
      return Branch{};
    }
    for (int i = 0; i < 9; ++i) {
      const unsigned lone = options[i] & ~twice;
      if (lone) return Branch{unit.Cell(i), lone & -lone};
    }
    return std::nullopt;
  }

  /// Guesses only when nothing is forced, which keeps sparse boards quick.
  std::optional<Branch> Choose() {
    for (int cell : _blanks) {
      if (_code[cell] != '.') continue;
      const unsigned options = Options(cell);
      if (options == 0) {
        for (Unit unit : UnitsOf(cell)) ++DeadEnds(unit);
      }
      if (std::popcount(options) <= 1) return Branch{cell, options};
    }
    for (Unit unit : ALL_UNITS) {
      if (const auto forced = Forced(unit)) return forced;
    }
    return Guess();
  }

  /// The cell with the most dead ends around it for each of its options; none on a full board.
  std::optional<Branch> Guess() {
    std::optional<Branch> best;
    double bestUrgency = 0;
    for (int cell : _blanks) {
      if (_code[cell] != '.') continue;
      int deadEnds = 0;
      for (Unit unit : UnitsOf(cell)) deadEnds += DeadEnds(unit);
      const int weight = 1 + deadEnds / PATIENCE;
      const double urgency = static_cast<double>(weight) / std::popcount(Options(cell));
      if (urgency <= bestUrgency) continue;
      best = {cell, Options(cell)};
      bestUrgency = urgency;
    }
    return best;
  }

  void Fill() {
    const auto branch = Choose();
    if (!branch) return solutions.push_back(_code);
    const auto [cell, options] = *branch;
    for (unsigned left = options; left && std::ssize(solutions) < _limit; left &= left - 1) {
      const int position = std::countr_zero(left);
      _code[cell] = static_cast<char>('1' + position);
      Toggle(cell, 1u << position);
      Fill();
      Toggle(cell, 1u << position);
      _code[cell] = '.';
    }
  }

  std::string _code;
  int _limit;
  std::vector<int> _blanks;
  /// The digits placed in each unit, as bits.
  std::array<unsigned, 10> _rows{}, _cols{}, _blocks{};
  /// By kind of unit and number.
  std::array<std::array<int, 10>, 3> _deadEnds{};
};

}  // namespace

std::vector<std::string> FindSolutions(std::string_view code, int limit) {
  return Search(code, limit).solutions;
}

std::string MakeAnswer(Random& random) {
  // The blocks on a diagonal share no line, so however they are filled, the rest can follow.
  std::string code(CELL_COUNT, '.');
  for (int block : {1, 5, 9}) {
    std::string digits = "123456789";
    random.Shuffle(digits);
    for (int i = 0; i < Sudoku::PLACE; ++i) code[Unit{UnitKind::BLOCK, block}.Cell(i)] = digits[i];
  }
  // The search tries low digits first, which would show if they kept their names.
  std::string names = "123456789";
  random.Shuffle(names);
  std::string answer = FindSolutions(code, 1).at(0);
  for (char& digit : answer) digit = names[digit - '1'];
  return answer;
}

std::string DigPuzzle(std::string answer, int maxBlanks, Random& random) {
  std::array<int, CELL_COUNT / 2 + 1> cells;
  std::iota(cells.begin(), cells.end(), 0);
  random.Shuffle(cells);
  std::string code = std::move(answer);
  for (int cell : cells) {
    std::string dug = code;
    dug[cell] = dug[CELL_COUNT - 1 - cell] = '.';
    if (std::ranges::count(dug, '.') <= maxBlanks && FindSolutions(dug, 2).size() == 1) code = dug;
  }
  return code;
}

}  // namespace cabinet::sudoku
