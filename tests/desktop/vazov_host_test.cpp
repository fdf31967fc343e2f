// VAZOV's rule combos in the host: a letter typed into the field is taken at
// once, and any other text goes back to the stored letter when the user
// clicks elsewhere, so the box shows what its rule will compare.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>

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
