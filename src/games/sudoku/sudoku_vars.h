#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "forms/variables.h"

namespace games::sudoku {

// Program-wide variables of the sudoku windows.
struct SudokuVars {
  // Setup window: the count chosen and the names typed (entries 1..9 used,
  // 10 emptied with them). Nothing else reads them.
  std::int16_t PlayerCount = 0;
  std::array<std::string, 53> PlayerNames{};

  // The solution the generator hands to the board: element k is cell k's
  // digit, cells row by row; 0 until the first generation succeeds.
  std::array<std::int16_t, 11001> SudokuSolution{};
  // The generator's attempt in progress, (row, column) 1..9; 0 = no digit.
  std::array<std::array<std::int16_t, 10>, 10> GeneratorGrid{};
  std::int16_t BoxColumnStart = 0;

  // Board: element 1 is the working copy of the score during a placement.
  std::array<std::int16_t, 10> PlayerScores{};
  std::int16_t SelectedDigit = 0;
  std::int16_t CurrentPlayer = 0;
  std::int16_t EmptyPeers = 0;
  std::int16_t FilledPeers = 0;
  std::int16_t HintCount = 0;

  void describe(forms::VarTable& t) const {
    t.add("PlayerCount", PlayerCount);
    t.addArray("PlayerNames", PlayerNames);
    t.addArray("SudokuSolution", SudokuSolution);
    t.addTable("GeneratorGrid", GeneratorGrid);
    t.add("BoxColumnStart", BoxColumnStart);
    t.addArray("PlayerScores", PlayerScores);
    t.add("SelectedDigit", SelectedDigit);
    t.add("CurrentPlayer", CurrentPlayer);
    t.add("EmptyPeers", EmptyPeers);
    t.add("FilledPeers", FilledPeers);
    t.add("HintCount", HintCount);
  }
};

}  // namespace games::sudoku
