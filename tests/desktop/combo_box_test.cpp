// Combo boxes are painted by their window until their widget is wanted:
// they look the same either way, and the focus, Tab, a press, the wheel or
// the mouse over one give it a widget that behaves as if it had always been
// there.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QTest>
#include <QWheelEvent>

#include "desktop/surface.h"
#include "host_fixture.h"

using desktop_tests::expectSamePixels;
using desktop_tests::HostFixture;
using testing_windows::LambdaForm;

namespace {

// Tallied by the handlers that comboWindow sets. Combo1 and Combo3 share clicks, Combo2's Click
// goes to listClicks, and ground counts clicks on the bare window, so a press that falls through a
// painted combo shows up there.
struct Counts {
  int clicks = 0, changes = 0, lostFocus = 0, listClicks = 0, ground = 0;
};

// Combos of every look: editable and drop-down lists, colours and fonts, a
// text wider than its field, a disabled and a hidden one, one in a frame.
void comboWindow(HostFixture& fx, Counts& n) {
  // This only registers the design, which runs later when the run makes Form1. The handlers hold n
  // by reference, so they write into the caller's counts.
  fx.window("Form1", [&n](LambdaForm&, forms::Design& d) {
    d.caption("Combo").client(7200, 5400).back(0x00404000).onClickDo([&n] { ++n.ground; });
    d.button("Command1").rect(120, 120, 1800, 495).caption("Premi");
    d.combo("Combo1").rect(120, 720, 1215, 360).items({"A", "B", "C", "D", "E"}).text("B")
        .font("MS Sans Serif", 9.75, true)
        .onClickDo([&n] { ++n.clicks; })
        .onChangeDo([&n] { ++n.changes; })
        .onLostFocusDo([&n] { ++n.lostFocus; });
    d.combo("Combo2").rect(120, 1200, 1815, 360).style(2).items({"uno", "due", "tre"}).listIndex(1)
        .colours(0x00FFFFFF, 0x00FF0000).font("Arial", 12, true).onClickDo([&n] { ++n.listClicks; });
    d.combo("Combo3").rect(120, 1680, 1215, 360).items({"x"}).text("spento").disabled()
        .onClickDo([&n] { ++n.clicks; });
    d.combo("Combo4").rect(120, 2160, 1215, 360).text("nascosto").hidden();
    // 735 units at 15 to the pixel make a field 49 pixels wide, far too narrow for this text.
    d.combo("Combo5").rect(120, 2640, 735, 360).text("un testo molto più largo del campo")
        .colours(0x00FFFFFF, 0x000000FF);
    d.frame("Frame1").rect(2400, 720, 3000, 1800).caption("Riquadro");
    {
      auto in = d.inside("Frame1");
      d.combo("Combo6").rect(240, 480, 1215, 360).items({"0", "1", "2"}).text("0");
    }
  });
}

// Each test starts with the combos still painted. Asking for one through fx.widget makes its
// widget, so idle() and pictures of the painted look have to be taken before that call.
struct ComboWindow : ::testing::Test {
  HostFixture fx;
  Counts n;
  void SetUp() override {
    comboWindow(fx, n);
    fx.make().start();
  }
  desktop::FormView& view() { return fx.view("Form1"); }
  forms::Form& form() { return fx.form("Form1"); }
  forms::Control& combo(const std::string& name) { return form().control(name); }
  // The search goes down through child widgets, so Combo6 inside its frame is counted too.
  int widgets() { return static_cast<int>(view().findChildren<QComboBox*>().size()); }
  QImage shot() { return view().renderClient(); }
};

}  // namespace

TEST_F(ComboWindow, OnlyTheFocusedComboHasAWidget) {
  EXPECT_EQ(form().focus(), &combo("Command1"));
  EXPECT_EQ(widgets(), 0);
  // Focusing through the run changes the run's state; sync then brings the view into line with it,
  // which is when Combo2 gets its widget.
  fx.run->focus(combo("Combo2"));
  fx.host->sync();
  EXPECT_EQ(widgets(), 1);
  // Both idle checks ask about the state without touching it. Calling fx.widget on Combo1 here
  // would give it the widget it must not have.
  EXPECT_FALSE(view().idle(combo("Combo2")));
  EXPECT_TRUE(view().idle(combo("Combo1")));
  EXPECT_EQ(view().focusWidget(), fx.widget("Form1", "Combo2"));
}

TEST_F(ComboWindow, PaintedCombosLookAsTheirWidgetsDo) {
  // Taken while no combo has a widget. The loop then makes all six, the hidden and the disabled
  // one included, in an order that is not the design's.
  const QImage painted = shot();
  for (const char* name : {"Combo5", "Combo2", "Combo6", "Combo1", "Combo4", "Combo3"})
    ASSERT_NE(fx.widget("Form1", name), nullptr) << name;
  // Proves that the second picture shows widgets. Without it two painted pictures could be
  // compared and match for nothing.
  EXPECT_EQ(widgets(), 6);
  expectSamePixels(painted, shot());
}

TEST_F(ComboWindow, WhatTheRunChangesInAPaintedComboIsShownAsItsWidgetShowsIt) {
  fx.run->turn([&] {
    combo("Combo1").setText("D");
    combo("Combo2").setListIndex(2);
    combo("Combo6").setBackColor(0x0000FF00);
  });
  fx.host->sync();
  // The changes and the sync must leave both combos painted. Had either gained a widget, the
  // comparison below would set that widget against itself.
  ASSERT_TRUE(view().idle(combo("Combo1")));
  ASSERT_TRUE(view().idle(combo("Combo2")));
  const QImage painted = shot();
  for (const char* name : {"Combo1", "Combo2", "Combo6"}) ASSERT_NE(fx.widget("Form1", name), nullptr);
  expectSamePixels(painted, shot());
  // List positions count from 0: Combo2 began at 1, "due", and position 2 is "tre".
  EXPECT_EQ(qobject_cast<QComboBox*>(fx.widget("Form1", "Combo2"))->currentText(), "tre");
}

TEST_F(ComboWindow, TabGivesAPaintedComboItsWidgetWhereTypingIsAChange) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(&view()));
  QTest::keyClick(view().focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(form().focus(), &combo("Combo1"));
  auto* box = qobject_cast<QComboBox*>(view().focusWidget());
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box, fx.widget("Form1", "Combo1"));
  // With "B" selected, the one key replaces it, so the text goes from "B" to "E" in a single
  // change. "E" is also an item of the list, yet typing it is no Click.
  box->lineEdit()->selectAll();
  QTest::keyClicks(box->lineEdit(), "E");
  EXPECT_EQ(combo("Combo1").text(), "E");
  EXPECT_EQ(n.changes, 1);
  EXPECT_EQ(n.clicks, 0);
  // Sent to whatever has the focus now, the combo's own widget. Leaving it raises Combo1's
  // LostFocus once.
  QTest::keyClick(view().focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(form().focus(), &combo("Combo2"));
  EXPECT_EQ(n.lostFocus, 1);
}

TEST_F(ComboWindow, APressOnAPaintedComboIsItsWidgetsPress) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(&view()));
  // In the field of an editable combo: the field takes the press and the
  // typing.
  const forms::Rect r = combo("Combo1").absoluteRect();
  // Combo1 begins at 120 / 15 = 8, so the press lands at x = 14, and its middle is 900 / 15 = 60
  // down. That is near the field's left edge, before the text, so the cursor goes to 0 and a typed
  // "C" gives "CB".
  QTest::mouseClick(view().surface(), Qt::LeftButton, {}, QPoint(static_cast<int>(r.left / 15) + 6,
                                                                  static_cast<int>(r.centreY() / 15)));
  EXPECT_EQ(form().focus(), &combo("Combo1"));
  auto* box = qobject_cast<QComboBox*>(fx.widget("Form1", "Combo1"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->lineEdit()->cursorPosition(), 0);
  QTest::keyClicks(box->lineEdit(), "C");
  EXPECT_EQ(combo("Combo1").text(), "CB");
  EXPECT_EQ(n.changes, 1);

  // On a drop-down list: its list opens, and a pick from it is its Click.
  QTest::mouseClick(view().surface(), Qt::LeftButton, {}, fx.centreOf("Form1", "Combo2"));
  EXPECT_EQ(form().focus(), &combo("Combo2"));
  auto* list = qobject_cast<QComboBox*>(fx.widget("Form1", "Combo2"));
  ASSERT_NE(list, nullptr);
  // The list may open after the press has returned, and keys sent to its view before then would be
  // no pick from an open list.
  ASSERT_TRUE(QTest::qWaitFor([&] { return list->view()->isVisible(); }));
  // Down moves from "due" at 1 to "tre" at 2 and Return picks it. The single Click comes from the
  // pick; opening the list adds none.
  QTest::keyClick(list->view(), Qt::Key_Down);
  QTest::keyClick(list->view(), Qt::Key_Return);
  EXPECT_EQ(combo("Combo2").listIndex(), 2);
  EXPECT_EQ(n.listClicks, 1);
  // The press on Combo2 took the focus from Combo1, which counts one LostFocus, and neither press
  // reached the window beneath.
  EXPECT_EQ(n.lostFocus, 1);
  EXPECT_EQ(n.ground, 0);
}

TEST_F(ComboWindow, APressOnADisabledPaintedComboDoesNothing) {
  QTest::mouseClick(view().surface(), Qt::LeftButton, {}, fx.centreOf("Form1", "Combo3"));
  EXPECT_EQ(form().focus(), &combo("Command1"));
  EXPECT_TRUE(view().idle(combo("Combo3")));
  EXPECT_EQ(n.clicks, 0);
  // The disabled combo swallows the press: it does not pass through to the window's own Click
  // either.
  EXPECT_EQ(n.ground, 0);
}

TEST_F(ComboWindow, TheWheelOverAPaintedComboTurnsItsList) {
  ASSERT_TRUE(QTest::qWaitForWindowActive(&view()));
  const QPointF at = fx.centreOf("Form1", "Combo2");
  // A turn of -120 is one notch towards the user, which moves the list one down, from 1 to 2. The
  // event needs the same point both in the surface's coordinates and on the screen.
  QWheelEvent down(at, view().surface()->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                   Qt::NoScrollPhase, false);
  QApplication::sendEvent(view().surface(), &down);
  EXPECT_EQ(form().focus(), &combo("Combo2"));
  EXPECT_EQ(combo("Combo2").listIndex(), 2);
  EXPECT_EQ(n.listClicks, 1);
}

TEST_F(ComboWindow, TheMouseOverAPaintedComboGivesItItsWidget) {
  ASSERT_TRUE(view().idle(combo("Combo6")));
  // Puts the pointer away from Combo6 first, so that the next move is what brings it over the
  // combo.
  QTest::mouseMove(view().surface(), QPoint(10, 10));
  const QPoint inFrame = fx.centreOf("Form1", "Combo6");
  QWidget* frame = fx.widget("Form1", "Frame1");
  // The frame is a widget of its own and gets the mouse itself, so the point, reckoned in the
  // window's client pixels, is turned into the frame's coordinates.
  QTest::mouseMove(frame, frame->mapFrom(view().surface(), inFrame));
  // Made once the move is over.
  EXPECT_TRUE(QTest::qWaitFor([&] { return !view().idle(combo("Combo6")); }));
  // The focus stays where it was.
  EXPECT_EQ(form().focus(), &combo("Command1"));
}

// Combos of one size whose texts overflow their fields by more and by less,
// in both orders: each painted combo stands as its widget does, whatever
// look was painted before it.
TEST(ComboLooks, TextsThatOverflowTheFieldStandAsInTheirWidgets) {
  const char* texts[] = {"un testo molto molto più largo del campo", "più largo del campo", "largo del campo!",
                         "un testo lungo, lungo", "abcdefghijklmnopqrstuvwxyz", "campo", "ancora più largo",
                         "un testo molto molto molto molto più largo del campo"};
  HostFixture fx;
  fx.window("Form1", [&texts](LambdaForm&, forms::Design& d) {
    d.caption("Combo").client(7200, 5400).back(0x00404000);
    d.button("Command1").rect(120, 120, 1800, 495).caption("Premi");
    int i = 0;
    for (const char* text : texts) {
      // Two columns 2400 apart and rows 480 apart: the sixth text has i = 5, so it goes to column
      // 1, row 2, at 2520, 1680, as Combo6.
      d.combo("Combo" + std::to_string(i + 1)).rect(120 + 2400 * (i % 2), 720 + 480 * (i / 2), 1215, 360).text(text)
          .font("MS Sans Serif", 9.75, true);
      ++i;
    }
  });
  fx.make().start();
  desktop::FormView& view = fx.view("Form1");
  // One picture paints all the combos in turn before any has a widget, so something carried over
  // from one text to the next would show as a differing pixel.
  const QImage painted = view.renderClient();
  for (std::size_t i = 1; i <= std::size(texts); ++i) ASSERT_NE(fx.widget("Form1", "Combo" + std::to_string(i)), nullptr);
  expectSamePixels(painted, view.renderClient());
}
