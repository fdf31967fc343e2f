// VAZOV's rule combos in the host: a letter typed into the field is taken at
// once, and any other text goes back to the stored letter when the user
// clicks elsewhere, so the box shows what its rule will compare.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <string>

#include "common/modulo1.h"
#include "desktop/surface.h"
#include "host_fixture.h"

using desktop_tests::HostFixture;

namespace {

struct VazovOnTheDesktop : ::testing::Test {
  HostFixture fx;
  void SetUp() override {
    fx.program();
    fx.make().start();
    fx.host->open("Form48");
    ASSERT_TRUE(QTest::qWaitForWindowActive(&fx.view("Form48")));
  }
};

}  // namespace

TEST_F(VazovOnTheDesktop, TypedTextIsTakenOrPutBackWhenTheFocusMovesOn) {
  forms::Form& w = fx.form("Form48");
  const auto& table = common::modulo1(*fx.run).VazovRuleTable;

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

// The forty rule combos open painted by the window and look the same once
// they have their widgets; a press on a painted one is the press on its
// widget: a letter typed into the first operand of FILTRO 2 is taken at once,
// and Tab moves on in the rows' order.
TEST_F(VazovOnTheDesktop, TheRuleCombosArePaintedUntilWantedAndLookTheSame) {
  desktop::FormView& view = fx.view("Form48");
  EXPECT_EQ(view.findChildren<QComboBox*>().size(), 0);
  const QImage painted = view.renderClient();
  for (int i = 1; i <= 40; ++i) ASSERT_NE(fx.widget("Form48", "Combo" + std::to_string(i)), nullptr) << i;
  desktop_tests::expectSamePixels(painted, view.renderClient());
}

TEST_F(VazovOnTheDesktop, APressOnAPaintedRuleComboTypesIntoIt) {
  desktop::FormView& view = fx.view("Form48");
  forms::Form& w = fx.form("Form48");
  const auto& table = common::modulo1(*fx.run).VazovRuleTable;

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
