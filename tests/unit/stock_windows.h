/*
 * Builds the text of two data files in memory and drives the program's windows against a temporary
 * folder. The fixture writes neither file itself, so a test puts what a window needs on the drive
 * before opening it. Opening, clicking, typing and reading captions then go through one Run, made
 * anew for each test.
 */
#pragma once
// The stock windows driven as a user drives them, on a drive C of their
// own, with the data files they read.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "all_windows.h"
#include "forms/run.h"
#include "markets/stock/ftse.h"
#include "markets/stock/portfolio.h"
#include "modulo1.h"
#include "stock_test_drive.h"

namespace stock_testing {

using namespace markets::stock;

inline constexpr const char* kBorsa = "Quendri/borsa.dat";

// Stock s day d holds (s + d) % 10, with a 12 at stock 1 day 35 and a -3 at
// stock 2 day 1; names "T1".."T30".
inline std::string borsaFile() {
  std::string out;
  for (int s = 1; s <= kStocks; ++s)
    for (int d = 1; d <= kDays; ++d) {
      const int v = s == 1 && d == 35 ? 12 : s == 2 && d == 1 ? -3 : (s + d) % 10;
      // The sign takes the first column, a space when not negative: -3 gives "-3 \r\n" and 4 gives
      // " 4 \r\n".
      out += (v < 0 ? "-" : " ") + std::to_string(v < 0 ? -v : v) + " \r\n";
    }
  for (int s = 1; s <= kStocks; ++s) out += "T" + std::to_string(s) + "\r\n";
  return out;
}

inline std::string ftseFile(int storedDays) {
  std::string out;
  for (int d = 1; d <= kPositions; ++d)
    for (int f = 1; f <= kFields; ++f) {
      int v = 0;
      // Slot fields stay within 1 to 4: day 3, field 2 gives 1 + 5 % 4 = 2. Days past storedDays
      // are still written, as zeros, so the line count never changes.
      if (d <= storedDays) v = f <= kSlots ? 1 + (d + f) % 4 : f == 10 ? 20000 : f == 14 ? d : 10 * f;
      out += " " + std::to_string(v) + " \r\n";
    }
  return out;
}

class StockWindows : public TempDrive {
 protected:
  void SetUp() override {
    TempDrive::SetUp();
    girolandia::registerAllWindows(registry);
    forms::RunServices s;
    s.clock = &clock;
    s.dataDir = root;
    run = std::make_unique<forms::Run>(registry, std::move(s));
  }
  void TearDown() override {
    // The run ends before its data folder is deleted.
    run.reset();
    TempDrive::TearDown();
  }

  forms::Form& open(const std::string& name, std::int16_t mode = 2) {
    // Set before the window is shown, so that code run while it opens already finds the mode.
    vars().PortfolioMode = mode;
    run->showDirect(name);
    return run->form(name);
  }
  girolandia::Modulo1& vars() { return girolandia::modulo1(*run); }
  forms::Control& c(const char* window, const char* name) { return run->form(window).control(name); }
  forms::Control& c(const char* window, const char* name, int i) { return run->form(window).control(name, i); }
  void click(const char* window, const char* name) { run->click(c(window, name)); }
  void click(const char* window, const char* name, int i) { run->click(c(window, name, i)); }
  void type(const char* window, const char* name, int i, const std::string& text) {
    run->typeText(c(window, name, i), text);
  }
  // A hidden label and a visible one with no caption both answer an empty string.
  std::string message(const char* window, const char* label) {
    forms::Control& l = c(window, label);
    return l.visible() ? l.caption() : std::string();
  }

  forms::Registry registry;
  forms::VirtualClock clock;
  // Declared last and so destroyed first: it was given the address of clock.
  std::unique_ptr<forms::Run> run;
};

}  // namespace stock_testing
