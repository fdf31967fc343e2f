// One-line boxes are painted by their window until their editor is wanted:
// they look the same either way, and the first press, the focus or Tab give
// them an editor that behaves as if it had always been there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QTest>

#include "desktop/surface.h"
#include "host_fixture.h"

using desktop_tests::HostFixture;
using testing_windows::LambdaForm;

namespace {

struct Counts {
  int clicks = 0, changes = 0, ground = 0;
};

// Boxes of every look: alignments, colours, fonts, no border, a text wider
// than its box, a control character, a disabled and a hidden box, boxes
// that overlap one another and a button, and a grid of touching cells.
void boxWindow(HostFixture& fx, Counts& n) {
  fx.window("Form1", [&n](LambdaForm&, forms::Design& d) {
    d.caption("Caselle").client(7200, 5400).back(0x00408040).onClickDo([&n] { ++n.ground; });
    d.button("Command1").rect(120, 120, 1800, 495).caption("Premi");
    d.textBox("Text1").rect(120, 720, 2400, 375).text("abcdef").onClickDo([&n] { ++n.clicks; }).onChangeDo([&n] {
      ++n.changes;
    });
    d.textBox("Text2").rect(120, 1200, 2400, 375).text("12,50").align(forms::Align::Right).colours(0x000000FF, 0x0000FFFF);
    d.textBox("Text3").rect(120, 1680, 2400, 375).text("centro").align(forms::Align::Center).font("Arial", 12, true);
    d.textBox("Text4").rect(120, 2160, 2400, 375).text("senza bordo").noBorder().back(0x00000000).fore(0x00FFFFFF);
    d.textBox("Text5").rect(120, 2640, 1200, 375).text("un testo molto più largo della casella");
    d.textBox("Text6").rect(120, 3120, 2400, 375).text("a\tb\x01" "c");
    d.textBox("Text7").rect(120, 3600, 2400, 375).text("spento").disabled().onClickDo([&n] { ++n.clicks; });
    d.textBox("Text8").rect(120, 4080, 2400, 375).text("nascosto").hidden();
    // Over the button, and under the box after it.
    d.textBox("Text9").rect(1500, 300, 1800, 375).text("sopra");
    d.textBox("Text10").rect(3000, 500, 1800, 375).text("ancora sopra").back(0x00C0C0FF);
    for (int i = 0; i < 12; ++i)
      d.textBox("Text11", i).rect(3000 + (i % 4) * 600, 1500 + (i / 4) * 300, 615, 315).text(std::to_string(i)).back(0);
  });
}

struct BoxWindow : ::testing::Test {
  HostFixture fx;
  Counts n;
  void SetUp() override {
    boxWindow(fx, n);
    fx.make().start();
  }
  desktop::FormView& view() { return fx.view("Form1"); }
  forms::Control& box(const std::string& name) { return fx.form("Form1").control(name); }
  int editors() { return static_cast<int>(view().findChildren<QLineEdit*>().size()); }
};

}  // namespace

TEST_F(BoxWindow, OnlyTheFocusedBoxHasAnEditor) {
  // The button is first in the tab order.
  EXPECT_EQ(fx.form("Form1").focus(), &box("Command1"));
  EXPECT_EQ(editors(), 0);
  fx.run->focus(box("Text3"));
  fx.host->sync();
  EXPECT_EQ(editors(), 1);
  EXPECT_FALSE(view().idle(box("Text3")));
  EXPECT_TRUE(view().idle(box("Text2")));
  EXPECT_EQ(view().focusWidget(), fx.widget("Form1", "Text3"));
}

TEST_F(BoxWindow, PaintedBoxesLookAsTheirEditorsDo) {
  const QImage painted = view().renderClient();
  // Every box gets its editor, in an order of its own.
  const std::vector<std::string> order{"Text10", "Text5", "Text9", "Text2", "Text3", "Text4", "Text6", "Text7", "Text8"};
  for (const std::string& name : order) ASSERT_NE(fx.widget("Form1", name), nullptr) << name;
  for (int i : {5, 0, 11, 6, 1, 2, 3, 4, 7, 8, 9, 10})
    ASSERT_NE(view().widgetOf(fx.form("Form1").control("Text11", i)), nullptr);
  EXPECT_EQ(editors(), 21);
  desktop_tests::expectSamePixels(painted, view().renderClient());
}

TEST_F(BoxWindow, APressOnAPaintedBoxIsItsEditorsPress) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(&view()));
  forms::Form& f = fx.form("Form1");
  ASSERT_TRUE(view().idle(box("Text2")));
  const forms::Rect r = box("Text2").absoluteRect();
  // Near the left end: the cursor goes there, not to the end of the text.
  const QPoint left(static_cast<int>(r.left / 15) + 4, static_cast<int>(r.centreY() / 15));
  QTest::mouseClick(view().surface(), Qt::LeftButton, {}, left);
  EXPECT_EQ(f.focus(), &box("Text2"));
  auto* editor = qobject_cast<QLineEdit*>(view().focusWidget());
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor, fx.widget("Form1", "Text2"));
  EXPECT_EQ(editor->cursorPosition(), 0);
  QTest::keyClicks(editor, "9");
  EXPECT_EQ(box("Text2").text(), "912,50");
  EXPECT_EQ(n.ground, 0);
}

TEST_F(BoxWindow, AClickOnAPaintedBoxIsOneClickAndTypingChangesIt) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(&view()));
  forms::Control& cell = fx.form("Form1").control("Text11", 5);
  ASSERT_TRUE(view().idle(cell));
  fx.run->turn([&] { cell.setText(""); });
  fx.host->sync();
  QTest::mouseClick(view().surface(), Qt::LeftButton, {}, fx.centreOf("Form1", "Text11", 5));
  EXPECT_EQ(fx.form("Form1").focus(), &cell);
  QTest::keyClicks(view().focusWidget(), "42");
  EXPECT_EQ(cell.text(), "42");
  // Clicks on Text1, still with its editor, are counted as before.
  QTest::mouseClick(fx.widget("Form1", "Text1"), Qt::LeftButton);
  EXPECT_EQ(n.clicks, 1);
  QTest::keyClicks(view().focusWidget(), "g");
  EXPECT_EQ(box("Text1").text(), "abcdefg");
  EXPECT_EQ(n.changes, 1);
}

TEST_F(BoxWindow, ADisabledPaintedBoxTakesThePressAndDoesNothing) {
  forms::Form& f = fx.form("Form1");
  QTest::mouseClick(view().surface(), Qt::LeftButton, {}, fx.centreOf("Form1", "Text7"));
  EXPECT_EQ(f.focus(), &box("Command1"));
  EXPECT_TRUE(view().idle(box("Text7")));
  EXPECT_EQ(n.clicks, 0);
  EXPECT_EQ(n.ground, 0);
}

TEST_F(BoxWindow, TabGivesTheNextBoxItsEditorAndTheFocus) {
  forms::Form& f = fx.form("Form1");
  ASSERT_EQ(f.focus(), &box("Command1"));
  QTest::keyClick(view().focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(f.focus(), &box("Text1"));
  EXPECT_EQ(view().focusWidget(), fx.widget("Form1", "Text1"));
  QTest::keyClick(view().focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(f.focus(), &box("Text2"));
  EXPECT_EQ(view().focusWidget(), fx.widget("Form1", "Text2"));
  // Shift+Tab goes back.
  QTest::keyClick(view().focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(f.focus(), &box("Text1"));
}

TEST_F(BoxWindow, WhatTheRunChangesInAPaintedBoxIsShown) {
  forms::Control& cell = fx.form("Form1").control("Text11", 6);
  const QPoint centre = fx.centreOf("Form1", "Text11", 6);
  fx.run->turn([&] { cell.setBackColor(0x000000FF); });
  fx.host->sync();
  EXPECT_TRUE(view().idle(cell));
  EXPECT_EQ(desktop_tests::pixel(view().renderClient(), centre), QColor(255, 0, 0));
  // Hidden, the window's ground shows through; moved, it shows where it went.
  fx.run->turn([&] { cell.setVisible(false); });
  fx.host->sync();
  EXPECT_EQ(desktop_tests::pixel(view().renderClient(), centre), QColor(0x40, 0x80, 0x40));
  fx.run->turn([&] {
    cell.setVisible(true);
    cell.setLeft(6000);
    cell.setTop(4500);
  });
  fx.host->sync();
  EXPECT_EQ(desktop_tests::pixel(view().renderClient(), QPoint(420, 310)), QColor(255, 0, 0));
}
