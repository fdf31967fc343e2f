// VAZOV in the host: every indicator the arithmetic can give is set whole
// on the one line of its label; the first rules page runs on without a gap.
// VAZOV's rule combos: a letter typed into the field is taken at
// once, and any other text goes back to the stored letter when the user
// clicks elsewhere, so the box shows what its rule will compare.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontMetricsF>
#include <QLineEdit>
#include <QTest>
#include <cmath>
#include <string>

#include "all_pictures.h"
#include "desktop/fonts.h"
#include "desktop/picture_painter.h"
#include "host_fixture.h"
#include "modulo1.h"

using desktop_tests::HostFixture;

TEST(VazovOnTheDesktop, TypedTextIsTakenOrPutBackWhenTheFocusMovesOn) {
  HostFixture fx;
  fx.program();
  fx.make().start();
  fx.host->open("Form48");
  ASSERT_TRUE(QTest::qWaitForWindowActive(&fx.view("Form48")));
  forms::Form& w = fx.form("Form48");
  const auto& table = girolandia::modulo1(*fx.run).VazovRuleTable;

  const auto typeInto = [&](const char* combo, const char* text) {
    auto* box = qobject_cast<QComboBox*>(fx.widget("Form48", combo));
    EXPECT_NE(box, nullptr) << combo;
    if (!box) return static_cast<QComboBox*>(nullptr);
    QTest::mouseClick(box->lineEdit(), Qt::LeftButton);
    box->lineEdit()->selectAll();
    QTest::keyClicks(box->lineEdit(), text);
    return box;
  };

  QComboBox* second = typeInto("Combo2", "C");
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(table[3], 3);

  QComboBox* fourth = typeInto("Combo4", "w");
  ASSERT_NE(fourth, nullptr);
  EXPECT_EQ(table[7], 1);
  EXPECT_EQ(fourth->lineEdit()->text(), "w");

  // A letter in the other case is no entry: the field is not completed to it.
  QComboBox* first = typeInto("Combo16", "c");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->lineEdit()->text(), "c");

  QTest::mouseClick(fx.view("Form48").widgetOf(w.control("Text1", 1)), Qt::LeftButton);
  EXPECT_EQ(table[12], 1);
  EXPECT_EQ(w.control("Combo16").text(), "A");
  EXPECT_EQ(first->lineEdit()->text(), "A");
  EXPECT_EQ(table[7], 1);
  EXPECT_EQ(fourth->lineEdit()->text(), "A");
  EXPECT_EQ(table[3], 3);
  EXPECT_EQ(second->lineEdit()->text(), "C");

  // Leaving a field that holds an entry is a pick of it; the focus still
  // goes where the user clicked.
  ASSERT_NE(typeInto("Combo3", "T"), nullptr);
  QWidget* high = fx.view("Form48").widgetOf(w.control("Text1", 2));
  QTest::mouseClick(high, Qt::LeftButton);
  EXPECT_EQ(table[5], 20);
  EXPECT_EQ(w.focus(), &w.control("Text1", 2));
  EXPECT_EQ(QApplication::focusWidget(), high);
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
