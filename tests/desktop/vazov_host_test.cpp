// VAZOV in the host: every indicator the arithmetic can give is set whole
// on the one line of its label; the first rules page runs on without a gap.
// VAZOV's rule combos: only a pick takes (and a letter typed into the first
// operand of FILTRO 2), typed text stays as typed, and a box shows again the
// entry in use when the user clicks elsewhere, so it shows what its rule
// will compare; the mouse over them leaves them as they were.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QTest>
#include <cmath>
#include <string>

#include "all_pictures.h"
#include "desktop/fonts.h"
#include "desktop/picture_renderer.h"
#include "desktop/surface.h"
#include "host_fixture.h"
#include "modulo1.h"

using desktop_tests::HostFixture;

namespace {

struct VazovCombosOnTheDesktop : ::testing::Test {
  HostFixture fx;
  void SetUp() override {
    fx.program();
    fx.make().start();
    fx.host->open("Form48");
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fx.view("Form48")));
  }
};

}  // namespace

// Only a pick takes: text typed into a rule combo stays as typed while the
// box has the focus and is not taken, an entry of the list or not, but in the
// first operand of FILTRO 2, which takes a letter as it is typed. When the
// focus moves on, the box shows again the entry in use, and the focus goes
// where the user clicked.
TEST_F(VazovCombosOnTheDesktop, OnlyAPickTakesAndTheBoxShowsTheEntryInUseOnceLeft) {
  forms::Form& w = fx.form("Form48");
  const auto& table = girolandia::modulo1(*fx.run).VazovRuleTable;
  struct Case {
    const char* combo;
    std::size_t entry;
    const char* typed;
    int whileTyped;     // the entry while the box holds the typed text
    const char* shown;  // the box once the focus has left it
    int kept;
  };
  const Case cases[] = {
      {"Combo2", 3, "C", 1, "A", 1},      // a letter of the list
      {"Combo3", 5, "T", 1, "A", 1},      // leaving it is no pick either
      {"Combo4", 7, "w", 1, "A", 1},      // no letter of the list
      {"Combo5", 8, "7", 0, "0", 0},      // a weight of the list
      {"Combo36", 52, "10", 0, "0", 0},
      {"Combo33", 55, "", 0, "0", 0},
      {"Combo16", 12, "C", 3, "C", 3},    // taken as it is typed
      {"Combo16", 12, "c", 3, "C", 3},    // no letter: the one taken stays
      {"Combo16", 12, "CC", 3, "C", 3},
  };
  for (const Case& c : cases) {
    const std::string where = std::string(c.combo) + " \"" + c.typed + "\"";
    auto* box = qobject_cast<QComboBox*>(fx.widget("Form48", c.combo));
    ASSERT_NE(box, nullptr) << where;
    QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
    box->lineEdit()->selectAll();
    if (*c.typed) QTest::keyClicks(box->lineEdit(), c.typed);
    else QTest::keyClick(box->lineEdit(), Qt::Key_Delete);
    EXPECT_EQ(box->lineEdit()->text().toStdString(), c.typed) << where;
    EXPECT_EQ(w.control(c.combo).text(), c.typed) << where;
    EXPECT_EQ(table[c.entry], c.whileTyped) << where;

    QWidget* open = fx.view("Form48").widgetOf(w.control("Text1", 1));
    QTest::mouseClick(open, Qt::LeftButton);
    EXPECT_EQ(w.control(c.combo).text(), c.shown) << where;
    EXPECT_EQ(box->lineEdit()->text().toStdString(), c.shown) << where;
    EXPECT_EQ(table[c.entry], c.kept) << where;
    EXPECT_EQ(w.focus(), &w.control("Text1", 1)) << where;
    EXPECT_EQ(QApplication::focusWidget(), open) << where;
  }
}

// Keys typed anywhere in the field land where the cursor is, and the cursor
// stays after them, whether the text becomes an entry or not.
TEST_F(VazovCombosOnTheDesktop, TypedTextStaysAsTypedWithTheCursorWhereTheUserPutIt) {
  desktop::FormView& view = fx.view("Form48");
  forms::Form& w = fx.form("Form48");
  const auto& table = girolandia::modulo1(*fx.run).VazovRuleTable;
  const auto pressField = [&](const char* combo) {
    const forms::Rect r = w.control(combo).absoluteRect();
    QTest::mouseClick(view.surface(), Qt::LeftButton, {},
                      QPoint(static_cast<int>(r.left / 15) + 6, static_cast<int>(r.centreY() / 15)));
    auto* box = qobject_cast<QComboBox*>(QApplication::focusWidget());
    EXPECT_EQ(box, fx.widget("Form48", combo));
    return box;
  };

  QComboBox* second = pressField("Combo2");
  ASSERT_NE(second, nullptr);
  QLineEdit* field = second->lineEdit();
  QTest::keyClick(field, Qt::Key_Home);
  QTest::keyClicks(field, "XY");
  EXPECT_EQ(field->text(), "XYA");
  EXPECT_EQ(field->cursorPosition(), 2);
  EXPECT_EQ(w.control("Combo2").text(), "XYA");
  QTest::keyClick(field, Qt::Key_Right);
  QTest::keyClick(field, Qt::Key_Backspace);
  QTest::keyClick(field, Qt::Key_Home);
  QTest::keyClick(field, Qt::Key_Delete);
  EXPECT_EQ(field->text(), "Y");
  EXPECT_EQ(field->cursorPosition(), 0);
  QTest::keyClick(field, Qt::Key_Delete);
  QTest::keyClicks(field, "B");
  EXPECT_EQ(field->text(), "B");
  EXPECT_EQ(table[3], 1);

  // In the combo that takes what is typed, the cursor stays too as the text
  // becomes a letter and stops being one.
  QComboBox* first = pressField("Combo16");
  ASSERT_NE(first, nullptr);
  field = first->lineEdit();
  QTest::keyClick(field, Qt::Key_End);
  QTest::keyClicks(field, "D");
  QTest::keyClick(field, Qt::Key_Home);
  QTest::keyClick(field, Qt::Key_Delete);
  EXPECT_EQ(field->text(), "D");
  EXPECT_EQ(field->cursorPosition(), 0);
  EXPECT_EQ(table[12], 4);
  QTest::keyClicks(field, "E");
  EXPECT_EQ(field->text(), "ED");
  EXPECT_EQ(field->cursorPosition(), 1);
  EXPECT_EQ(table[12], 4);
  EXPECT_EQ(second->lineEdit()->text(), "A");
}

// A sweep of the mouse along a row of combos gives the combos it crosses
// their widgets; once it has gone, none of them is drawn under the mouse and
// the window looks as before it came. The pointer is moved as the desktop
// moves it.
TEST_F(VazovCombosOnTheDesktop, AMouseSweepAlongARowLeavesEveryComboAsItWas) {
  desktop::FormView& view = fx.view("Form48");
  // Windows offscreen are not stacked: the pointer would reach the first
  // window under it, not the one in front.
  for (QWidget* other : QApplication::topLevelWidgets())
    if (other != &view) other->hide();
  const QImage before = view.renderClient();
  const QPoint origin = view.mapToGlobal(QPoint(0, 0));
  const auto moveTo = [&](QPoint client) {
    QCursor::setPos(origin + client);
    QCoreApplication::processEvents();
  };
  for (int row : {1, 2}) {
    const int y = fx.centreOf("Form48", row == 1 ? "Combo1" : "Combo16").y();
    // A quick sweep: the pointer is seen once or twice over each combo.
    for (int x = 120; x <= 935; x += 30) moveTo(QPoint(x, y));
    moveTo(QPoint(935, y - 40));
  }
  const auto boxes = view.findChildren<QComboBox*>();
  EXPECT_GE(boxes.size(), 12);
  for (QComboBox* box : boxes) {
    EXPECT_FALSE(box->underMouse()) << box->geometry().x() << "," << box->geometry().y();
    EXPECT_FALSE(box->testAttribute(Qt::WA_UnderMouse));
  }
  desktop_tests::expectSamePixels(before, view.renderClient());
}

// The forty rule combos open painted by the window and look the same once
// they have their widgets; a press on a painted one is the press on its
// widget: a letter typed into the first operand of FILTRO 2 is taken at once,
// and Tab moves on in the rows' order.
TEST_F(VazovCombosOnTheDesktop, TheRuleCombosArePaintedUntilWantedAndLookTheSame) {
  desktop::FormView& view = fx.view("Form48");
  EXPECT_EQ(view.findChildren<QComboBox*>().size(), 0);
  const QImage painted = view.renderClient();
  for (int i = 1; i <= 40; ++i) ASSERT_NE(fx.widget("Form48", "Combo" + std::to_string(i)), nullptr) << i;
  desktop_tests::expectSamePixels(painted, view.renderClient());
}

TEST_F(VazovCombosOnTheDesktop, APressOnAPaintedRuleComboTypesIntoIt) {
  desktop::FormView& view = fx.view("Form48");
  forms::Form& w = fx.form("Form48");
  const auto& table = girolandia::modulo1(*fx.run).VazovRuleTable;

  forms::Control& first = w.control("Combo16");
  ASSERT_TRUE(view.idle(first));
  const forms::Rect r = first.absoluteRect();
  QTest::mouseClick(view.surface(), Qt::LeftButton, {},
                    QPoint(static_cast<int>(r.left / 15) + 6, static_cast<int>(r.centreY() / 15)));
  EXPECT_EQ(w.focus(), &first);
  auto* box = qobject_cast<QComboBox*>(QApplication::focusWidget());
  ASSERT_NE(box, nullptr);
  box->lineEdit()->selectAll();
  QTest::keyClicks(box->lineEdit(), "C");
  EXPECT_EQ(table[12], 3);

  // FILTRO 2 runs from right to left: after Combo16 comes Combo17.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(w.focus(), &w.control("Combo17"));
  EXPECT_EQ(QApplication::focusWidget(), fx.widget("Form48", "Combo17"));
  EXPECT_EQ(first.text(), "C");
}

// The products reach eleven characters ("-1073741824"); each caption fits
// its label's inner box, and one of up to seven keeps the window's font.
TEST(VazovOnTheDesktop, EveryIndicatorShowsWholeInItsLabel) {
  struct Case {
    const char *open, *high, *low, *close;
    const char* widest;  // one caption the press must show
  };
  const Case cases[] = {
      {"3445", "3485", "3439", "3446", "3485"},
      {"32767", "32767", "1", "1", "1073676289"},
      {"-32768", "-32768", "-1", "-32768", "-1073741824"},
      {"-32768", "32767", "1", "-32768", "-1073709056"},
      {"32767", "-32768", "32767", "-32768", "-65535"},
  };
  HostFixture fx;
  fx.program();
  fx.make().start();
  fx.host->open("Form48");
  forms::Form& w = fx.form("Form48");
  const forms::Font design = w.design().formSpec().font;
  for (const Case& c : cases) {
    fx.host->typeText(w.control("Text1", 1), c.open);
    fx.host->typeText(w.control("Text1", 2), c.high);
    fx.host->typeText(w.control("Text1", 3), c.low);
    fx.host->typeText(w.control("Text1", 4), c.close);
    fx.host->click(w.control("Command3"));
    bool shown = false;
    for (int i = 0; i < 24; ++i) {
      const forms::Control& label = w.control("Label2", i);
      const QString caption = QString::fromStdString(label.caption());
      shown = shown || label.caption() == c.widest;
      const QFontMetricsF metrics(desktop::qtFont(label.font()));
      const double inner = std::round(label.width() / 15) - 4;
      const std::string where = std::string(c.open) + "/" + c.high + "/" + c.low + "/" + c.close + " Label2(" +
                                std::to_string(i) + ") \"" + label.caption() + "\"";
      EXPECT_LE(metrics.horizontalAdvance(caption), inner) << where;
      EXPECT_LE(metrics.height(), std::round(label.height() / 15) - 4) << where;
      if (caption.size() <= 7) {
        EXPECT_EQ(label.font(), design) << where;
      }
    }
    EXPECT_TRUE(shown) << c.widest;
  }
}

// From the heading down to its last line the first page has no blank band
// taller than a line or two of its text.
TEST(VazovOnTheDesktop, TheFirstRulesPageRunsOnWithoutAnEmptyBand) {
  const pictures::Picture* page = pictures::catalogue().find("vazov/istruzioni-1");
  ASSERT_NE(page, nullptr);
  const QImage img = desktop::pictureImage(page->id, QSize(page->width, page->height));
  ASSERT_FALSE(img.isNull());
  const QRgb ground = img.pixel(0, 0);
  const auto blankRow = [&](int y) {
    for (int x = 0; x < img.width(); ++x)
      if (img.pixel(x, y) != ground) return false;
    return true;
  };
  int first = 0, last = img.height() - 1;
  while (first < last && blankRow(first)) ++first;
  while (last > first && blankRow(last)) --last;
  int longest = 0, run = 0;
  for (int y = first; y <= last; ++y) {
    run = blankRow(y) ? run + 1 : 0;
    longest = std::max(longest, run);
  }
  EXPECT_LE(longest, 40);
  EXPECT_GE(last, img.height() - 80) << "the text ends high on the page";
}
