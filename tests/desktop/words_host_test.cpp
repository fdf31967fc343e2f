// The word games in the host: the widest texts they write, the letter
// game's check box on its own dark ground, and PAROLE's flash painted within
// the click that shows it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QFontMetricsF>
#include <QObject>
#include <QWindow>
#include <cmath>
#include <string>
#include <tuple>
#include <utility>

#include "desktop/fonts.h"
#include "desktop/surface.h"
#include "games/words/letters.h"
#include "games/words/parole.h"
#include "host_fixture.h"
#include "modulo1.h"

using desktop_tests::HostFixture;

namespace {

class PaintCounter final : public QObject {
 public:
  explicit PaintCounter(forms::Form& game) : game_(game) {}
  int withFlash = 0;

 protected:
  bool eventFilter(QObject*, QEvent* e) override {
    if (e->type() == QEvent::Paint && game_.control("Label1").visible()) ++withFlash;
    return false;
  }

 private:
  forms::Form& game_;
};

double roomIn(const forms::Control& label) {
  return std::round(label.width() / 15) - (label.borderStyle() != 0 ? 4 : 0);
}

// Whole: a label wraps, and clips, a caption wider than the room inside
// its border.
void expectWhole(const forms::Control& label, const std::string& caption) {
  EXPECT_LE(QFontMetricsF(desktop::qtFont(label.font())).horizontalAdvance(QString::fromStdString(caption)),
            roomIn(label))
      << label.name() << " \"" << caption << "\"";
}

// On one line as the host lays it out, however tight.
void expectOneLine(const forms::Control& label, const std::string& caption) {
  const QFontMetricsF m(desktop::qtFont(label.font()));
  const QRectF laid =
      m.boundingRect(QRectF(0, 0, roomIn(label), 10000), Qt::TextWordWrap, QString::fromStdString(caption));
  EXPECT_LT(laid.height(), 1.5 * m.lineSpacing()) << label.name() << " \"" << caption << "\"";
}

}  // namespace

// The widest texts the games write at run time: every built-in word in the
// flash label, the largest totals, the widest code and the messages and
// notices show
// whole; a letter box holds any letter on one line ("W", the widest, takes
// the box's whole width).
TEST(WordsOnTheDesktop, TheTextsWrittenAtRunTimeShowWholeOnOneLine) {
  HostFixture fx;
  fx.program();
  fx.make().start();
  forms::Form& parole = fx.form("Form78");
  for (const char* word : games::words::parole::builtInWords()) expectWhole(parole.control("Label1"), word);
  expectWhole(parole.control("Label2"), "HAI SBAGLIATO!!!!  Cala");
  expectWhole(parole.control("Label3", 0), "140");
  forms::Form& letters = fx.form("Form66");
  for (char letter = 'A'; letter <= 'Z'; ++letter) expectOneLine(letters.control("Label1", 0), std::string(1, letter));
  expectWhole(letters.control("Label122"), "fine");
  expectWhole(letters.control("Label29", 20), "300");
  using games::words::letters::Feasibility;
  for (Feasibility refused : {Feasibility::NoLetter, Feasibility::TooFewForDistinct})
    expectWhole(letters.control("Label30"), games::words::letters::refusalText(refused));
  forms::Form& ziruvu = fx.form("Form68");
  expectWhole(ziruvu.control("Label9"), "SBAGLIATO!");
  expectWhole(ziruvu.control("Label7"), "fine");
  expectWhole(ziruvu.control("Label6", 11), "600");
  expectWhole(ziruvu.control("Label6", 2), "90,28728");
  expectWhole(ziruvu.control("Label8", 1), "20");
}

TEST(WordsOnTheDesktop, ACheckBoxFillsItsGroundWithItsBackColour) {
  HostFixture fx;
  fx.program();
  fx.make().start();
  fx.host->open("Form66");
  const QImage img = fx.view("Form66").renderClient();
  // The right end of "Lettere diverse", past its caption.
  const forms::Rect r = fx.form("Form66").control("Check1").absoluteRect();
  const QPoint p(static_cast<int>((r.left + r.width) / 15) - 3, static_cast<int>(r.centreY() / 15));
  EXPECT_EQ(desktop_tests::pixel(img, p * img.devicePixelRatio()), QColor(0x40, 0x40, 0x40));
}

// Even a 40 ms flash reaches the screen: the word is painted before the
// click returns to the event loop.
TEST(WordsOnTheDesktop, AFlashIsPaintedWithinTheClickThatShowsIt) {
  HostFixture fx;
  fx.program();
  fx.make().start();
  fx.host->open("Form78");
  forms::Form& game = fx.form("Form78");
  QWidget* view = &fx.view("Form78");
  QElapsedTimer t;
  t.start();
  while (!(view->windowHandle() && view->windowHandle()->isExposed()) && t.elapsed() < 2000)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
  PaintCounter paints(game);
  fx.view("Form78").surface()->installEventFilter(&paints);
  fx.host->click(game.control("Command1"));
  EXPECT_TRUE(game.control("Label1").visible());
  EXPECT_GE(paints.withFlash, 1);
}


// A confirm may leave both messages visible in their one place: the one the
// last confirm gave is on show, "OK. " for a right answer after a wrong one,
// the error for a wrong text after the turn closed.
TEST(WordsOnTheDesktop, TheMessageOfTheLastConfirmIsTheOneOnShow) {
  HostFixture fx;
  fx.program();
  fx.make().start();
  fx.host->open("Form78");
  forms::Form& game = fx.form("Form78");
  const auto shown = [&] {
    const QImage img = fx.view("Form78").renderClient();
    const forms::Rect r = game.control("Label4").absoluteRect();
    std::pair<int, int> greenRed{0, 0};
    for (int y = static_cast<int>(r.top / 15); y < static_cast<int>((r.top + r.height) / 15); ++y)
      for (int x = static_cast<int>(r.left / 15); x < static_cast<int>((r.left + r.width) / 15); ++x) {
        const QColor c = desktop_tests::pixel(img, QPoint(x, y) * img.devicePixelRatio());
        if (c.green() > 200 && c.red() < 60) ++greenRed.first;
        if (c.red() > 200 && c.green() < 60) ++greenRed.second;
      }
    return greenRed;
  };
  fx.host->click(game.control("Command1"));
  fx.host->typeText(game.control("Text1"), "?");
  fx.host->click(game.control("Command7"));
  fx.host->typeText(game.control("Text1"), girolandia::modulo1(*fx.run).CurrentWord);
  fx.host->click(game.control("Command7"));
  ASSERT_TRUE(game.control("Label2").visible());
  ASSERT_TRUE(game.control("Label4").visible());
  auto [green, red] = shown();
  EXPECT_GT(green, 20);
  EXPECT_EQ(red, 0);

  fx.host->typeText(game.control("Text1"), "?");
  fx.host->click(game.control("Command7"));
  ASSERT_TRUE(game.control("Label4").visible());
  std::tie(green, red) = shown();
  EXPECT_EQ(green, 0);
  EXPECT_GT(red, 20);
}
