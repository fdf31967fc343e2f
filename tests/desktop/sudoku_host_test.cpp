// The sudoku board in the host: what it shows beside and below the grid
// reaches the screen whole.
#include <gtest/gtest.h>

#include <string>

#include "desktop/picture_renderer.h"
#include "games/sudoku/pictures.h"
#include "host_fixture.h"
#include "modulo1.h"

using desktop_tests::HostFixture;

namespace {

struct Board : HostFixture {
  Board() {
    program();
    make().start();
    host->open("Form55");
    run->reseedFromClock();
    host->click(form("Form55").control("Command1"));
  }
  forms::Form& board() { return form("Form56"); }
  void key(int digit) { host->click(board().control("Label" + std::to_string(111 + digit))); }
  int solution(int cell) { return girolandia::modulo1(*run).SudokuSolution[static_cast<std::size_t>(cell)]; }

  // Pixels of text (anything brighter than the black ground) in the client
  // pixel columns [left, right) of a control's rows.
  int inkIn(const std::string& control, int left, int right) {
    const QImage img = view("Form56").renderClient();
    const double dpr = img.devicePixelRatio();
    const forms::Rect r = board().control(control).absoluteRect();
    int ink = 0;
    for (int y = static_cast<int>(r.top / 15 * dpr); y < static_cast<int>((r.top + r.height) / 15 * dpr); ++y)
      for (int x = static_cast<int>(left * dpr); x < static_cast<int>(right * dpr); ++x)
        if (QColor(img.pixel(x, y)).lightness() > 128) ++ink;
    return ink;
  }
};

}  // namespace

// "24" reaches into the place of the unit word beside it: its second digit
// shows there.
TEST(SudokuOnTheDesktop, TwoDigitPointsShowWhole) {
  Board b;
  b.key(b.solution(1));
  b.host->click(b.board().control("Label1"));
  ASSERT_EQ(b.board().control("Label109").caption(), "24");
  const int unitWordLeft = 960 / 15;
  EXPECT_GT(b.inkIn("Label109", unitWordLeft, unitWordLeft + 12), 0);
}

// " venga inserito il numero." is a hair wider than its one-line label
// unless rounded as the desktop it was laid out for rounds it: it stays on
// one line, from edge to edge, rather than lose "numero." below the edge.
TEST(SudokuOnTheDesktop, TheSecondPromptShowsWholeOnItsOneLine) {
  Board b;
  b.key(5);
  const forms::Rect r = b.board().control("Label107").absoluteRect();
  const int left = static_cast<int>(r.left / 15), right = static_cast<int>((r.left + r.width) / 15);
  EXPECT_GT(b.inkIn("Label107", left, left + 16), 0);
  EXPECT_GT(b.inkIn("Label107", right - 16, right), 0);
}

// The rules' four sections fill the picture down to its foot: dark text
// reaches its last tenth.
TEST(SudokuOnTheDesktop, TheRulesFillTheirPicture) {
  const QImage img = desktop::pictureImage(games::sudoku::kRulesPicture, QSize(943, 567));
  ASSERT_FALSE(img.isNull());
  int lowest = -1;
  for (int y = 4; y < img.height() - 4; ++y)
    for (int x = 4; x < img.width() - 4; ++x)
      if (QColor(img.pixel(x, y)).lightness() < 128) lowest = y;
  EXPECT_GE(lowest, img.height() * 9 / 10);
}
