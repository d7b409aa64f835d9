#include "games/sudoku/search.h"

#include <bit>
#include <numeric>

#include "games/sudoku/rules/sudoku_tool.h"

namespace cabinet::sudoku {
namespace {

class Search {
 public:
  Search(std::string_view code, int limit) : _code(code), _limit(limit) {
    for (int cell = 0; cell < CELL_COUNT; ++cell) {
      if (_code[cell] == '.') {
        _open.push_back(cell);
        continue;
      }
      const unsigned bit = 1u << (_code[cell] - '1');
      if (!(Options(cell) & bit)) return;
      Toggle(cell, bit);
    }
    Fill(0);
  }

  std::vector<std::string> solutions;

 private:
  unsigned Options(int cell) const {
    using namespace SudokuTool;
    return 0x1FF &
           ~(_rows[GetNodeRow(cell)] | _cols[GetNodeCol(cell)] | _blocks[GetNodeBlock(cell)]);
  }

  void Toggle(int cell, unsigned bit) {
    _rows[SudokuTool::GetNodeRow(cell)] ^= bit;
    _cols[SudokuTool::GetNodeCol(cell)] ^= bit;
    _blocks[SudokuTool::GetNodeBlock(cell)] ^= bit;
  }

  /// Brings the open cell with the fewest options to position `first`.
  int Tightest(std::size_t first) {
    int fewest = 10;
    for (std::size_t i = first; i < _open.size() && fewest > 1; ++i) {
      const int count = std::popcount(Options(_open[i]));
      if (count >= fewest) continue;
      fewest = count;
      std::swap(_open[first], _open[i]);
    }
    return _open[first];
  }

  void Fill(std::size_t filled) {
    if (filled == _open.size()) return solutions.push_back(_code);
    const int cell = Tightest(filled);
    for (unsigned left = Options(cell); left && std::ssize(solutions) < _limit; left &= left - 1) {
      const int position = std::countr_zero(left);
      _code[cell] = static_cast<char>('1' + position);
      Toggle(cell, 1u << position);
      Fill(filled + 1);
      Toggle(cell, 1u << position);
    }
  }

  std::string _code;
  int _limit;
  std::vector<int> _open;
  /// The digits placed in each unit, as bits.
  std::array<unsigned, 10> _rows{}, _cols{}, _blocks{};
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
