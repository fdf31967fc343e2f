// The user's input through the host reaches the run, one kind of control at
// a time, and what the handlers change comes back to the screen.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include "desktop/surface.h"
#include "host_fixture.h"

using desktop_tests::HostFixture;
using testing_windows::LambdaForm;

namespace {

// A window with one of each kind of control, counting what reaches it.
struct Counts {
  // Image1 and Command1 both add to clicks, so a test that checks it has to use one of them at a
  // time. ground counts clicks on the window where no control lies.
  int clicks = 0, changes = 0, checks = 0, picks = 0, ground = 0;
};

// Registers the window without making it. The handlers keep references to n and to the form, so
// they can count and also change the form's controls, which lets a test follow input in and its
// effect back out.
void testWindow(HostFixture& fx, Counts& n) {
  fx.window("Form1", [&n](LambdaForm& f, forms::Design& d) {
    d.caption("Prova").client(6000, 4500).back(0x00FFFFFF).onClickDo([&n] { ++n.ground; });
    d.label("Label1").rect(120, 120, 2400, 300).caption("0").back(0x000000FF);
    d.image("Image1").rect(3000, 120, 1500, 900).stretch().upArrow().onClickDo([&n, &f] {
      ++n.clicks;
      f.control("Label1").setCaption(std::to_string(n.clicks));
      f.control("Label1").setBackColor(0x0000FF00);
    });
    d.textBox("Text1").rect(120, 1200, 2400, 375).text("ab").onChangeDo([&n] { ++n.changes; });
    d.button("Command1").rect(120, 1800, 2400, 495).caption("Premi").onClickDo([&n] { ++n.clicks; });
    d.check("Check1").rect(120, 2400, 2400, 300).caption("Scelta").onClickDo([&n] { ++n.checks; });
    d.combo("Combo1").rect(120, 2880, 2400, 315).style(2).items({"uno", "due", "tre"}).onClickDo([&n] { ++n.picks; });
    // The form is unloaded and shown again from inside its own button's Click, so the widget being
    // clicked belongs to a window that goes away during the press. f itself must outlive Unload,
    // as Show is called on it next.
    d.button("Command2").rect(3000, 1800, 2400, 495).caption("Ricomincia").onClickDo([&f] {
      f.Unload();
      f.Show();
    });
  });
}

// The test window, shown in a fresh host.
struct InputOnTheTestWindow : ::testing::Test {
  HostFixture fx;
  Counts n;
  void SetUp() override {
    testWindow(fx, n);
    fx.make().start();
  }
};

}  // namespace

TEST_F(InputOnTheTestWindow, APictureButtonClickOnTheSurfaceGoesThroughTheHitTest) {
  desktop::FormView& v = fx.view("Form1");
  // Image1's centre is 3750 / 15 = 250 across and 570 / 15 = 38 down. The click goes to the
  // surface, so it is the hit test that has to find the image there.
  QTest::mouseClick(v.surface(), Qt::LeftButton, {}, fx.centreOf("Form1", "Image1"));
  EXPECT_EQ(n.clicks, 1);
  EXPECT_EQ(fx.form("Form1").control("Label1").caption(), "1");
  // The label shows its new colour.
  EXPECT_EQ(desktop_tests::pixel(v.renderClient(), {150, 20}), QColor(0, 255, 0));
  // A click on the ground is the window's own.
  QTest::mouseClick(v.surface(), Qt::LeftButton, {}, QPoint(390, 290));
  // The client area is 400 by 300 pixels, so 390, 290 lies inside it, beyond the last control in
  // both directions.
  EXPECT_EQ(n.ground, 1);
  // The picture button shows the up-arrow pointer.
  QTest::mouseMove(v.surface(), fx.centreOf("Form1", "Image1"));
  EXPECT_EQ(v.surface()->cursor().shape(), Qt::BitmapCursor);
}

TEST(Input, AButtonClickReachesItsHandler) {
  HostFixture fx;
  fx.program();
  fx.make().start();
  QTest::mouseClick(fx.widget("Form1", "Command1"), Qt::LeftButton);
  // The handler hides Form1 in the run, and the host has to follow: the form's state and its
  // view's are checked apart, then that Form4 has come to the front.
  EXPECT_FALSE(fx.form("Form1").isVisible());
  EXPECT_FALSE(fx.view("Form1").isVisible());
  EXPECT_EQ(fx.host->front(), fx.host->view("Form4"));
}

TEST_F(InputOnTheTestWindow, EachEditIsOneChangeAndTheBoxShowsWhatTheRunHolds) {
  auto* box = qobject_cast<QLineEdit*>(fx.widget("Form1", "Text1"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->text(), "ab");
  box->setFocus();
  // Places the cursor after "ab" with nothing selected, so the three keys append and each counts
  // as one change.
  box->setCursorPosition(2);
  QTest::keyClicks(box, "cde");
  EXPECT_EQ(fx.form("Form1").control("Text1").text(), "abcde");
  EXPECT_EQ(n.changes, 3);
  // Code that sets the text is shown in the box.
  fx.run->turn([&] { fx.form("Form1").control("Text1").setText("zz"); });
  // A change made by code reaches the box at the next sync, unlike typing, which begins in the
  // box.
  fx.host->sync();
  EXPECT_EQ(box->text(), "zz");
}

TEST_F(InputOnTheTestWindow, EnterAndSpacePressTheFocusedButtonAndEnterHeldRepeats) {
  forms::Form& f = fx.form("Form1");
  fx.run->focus(f.control("Command1"));
  fx.host->sync();
  QWidget* button = fx.widget("Form1", "Command1");
  EXPECT_EQ(fx.view("Form1").focusWidget(), button);
  // A button pressed with Space clicks when the key is let go; keyClick sends both the press and
  // the release.
  QTest::keyClick(button, Qt::Key_Space);
  EXPECT_EQ(n.clicks, 1);
  QTest::keyClick(button, Qt::Key_Return);
  EXPECT_EQ(n.clicks, 2);
  for (int i = 0; i < 5; ++i) {
    // The last argument marks the event as an auto-repeat, as a held key sends it. Each repeat
    // must be a click of its own, with no release between: 2 so far and 5 more make 7.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(button, &repeat);
  }
  EXPECT_EQ(n.clicks, 7);
}

TEST_F(InputOnTheTestWindow, APressThatIsNoClickStillPutsTheFocusWhereTheUserSeesIt) {
  forms::Form& f = fx.form("Form1");
  // Text1 is the first control in the design that can take the focus, since the label and the
  // image cannot, so the focus has somewhere to move from.
  ASSERT_EQ(f.focus(), &f.control("Text1"));
  QWidget* button = fx.widget("Form1", "Command1");
  // Focus events come only to the active window.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&fx.view("Form1")));
  // Pressed, then let go off the button: no click, but the focus is there.
  QTest::mousePress(button, Qt::LeftButton);
  // The point is relative to the button, up and left of its corner. Letting go outside cancels the
  // click, which leaves the focus as the one effect to see.
  QTest::mouseRelease(button, Qt::LeftButton, {}, QPoint(-20, -20));
  EXPECT_EQ(n.clicks, 0);
  EXPECT_EQ(f.focus(), &f.control("Command1"));
  EXPECT_EQ(fx.view("Form1").focusWidget(), button);
  // Enter presses the button the focus is seen on.
  QTest::keyClick(button, Qt::Key_Return);
  EXPECT_EQ(n.clicks, 1);
}

TEST_F(InputOnTheTestWindow, TabMovesTheFocusAsTheRunsTabOrderSays) {
  forms::Form& f = fx.form("Form1");
  ASSERT_EQ(f.focus(), &f.control("Text1"));
  // The design gives no tab numbers, so the order is that of the controls' making. Keys go to the
  // view's current focus widget each time, because the previous key has moved it.
  QTest::keyClick(fx.view("Form1").focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(f.focus(), &f.control("Command1"));
  EXPECT_EQ(fx.view("Form1").focusWidget(), fx.widget("Form1", "Command1"));
  QTest::keyClick(fx.view("Form1").focusWidget(), Qt::Key_Backtab);
  EXPECT_EQ(f.focus(), &f.control("Text1"));
  EXPECT_EQ(fx.view("Form1").focusWidget(), fx.widget("Form1", "Text1"));
}

TEST_F(InputOnTheTestWindow, AButtonReachedByTheKeyboardShowsTheStylesFocusFrame) {
  QWidget* button = fx.widget("Form1", "Command1");
  ASSERT_TRUE(QTest::qWaitForWindowActive(&fx.view("Form1")));
  // The picture without focus, against which the later ones are compared. It has to be taken
  // before Tab reaches the button.
  const QImage unfocused = button->grab().toImage();
  QTest::keyClick(fx.view("Form1").focusWidget(), Qt::Key_Tab);
  ASSERT_TRUE(button->hasFocus());
  QStyleOptionButton option;
  // Fills the option from the button's present state. The style draws the frame when it finds both
  // the focus and the mark that the keyboard moved it, so the two flags are checked before the
  // pixels.
  option.initFrom(button);
  EXPECT_TRUE(option.state & QStyle::State_HasFocus);
  EXPECT_TRUE(option.state & QStyle::State_KeyboardFocusChange);
  EXPECT_TRUE(button->grab().toImage() != unfocused) << "no focus frame";
  // Back by Shift+Tab and forward again, the frame is there each time.
  QTest::keyClick(fx.view("Form1").focusWidget(), Qt::Key_Backtab);
  // Once the focus has gone back, the picture must match the first one exactly, with no trace of
  // the frame left.
  EXPECT_TRUE(button->grab().toImage() == unfocused);
  QTest::keyClick(fx.view("Form1").focusWidget(), Qt::Key_Tab);
  EXPECT_TRUE(button->grab().toImage() != unfocused) << "no focus frame";
}

TEST(Input, AButtonFocusedByAMousePressShowsNoFrame) {
  HostFixture fx;
  fx.window("Form1", [](LambdaForm&, forms::Design& d) {
    d.caption("Mouse").client(4000, 2000);
    d.button("Command1").rect(120, 120, 1500, 495).caption("Primo");
    d.button("Command2").rect(120, 720, 1500, 495).caption("Secondo");
  });
  fx.make().start();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&fx.view("Form1")));
  QWidget* second = fx.widget("Form1", "Command2");
  const QImage unfocused = second->grab().toImage();
  QTest::mousePress(second, Qt::LeftButton);
  // Released off the button, so that it is no longer drawn pressed in the next picture and a
  // missing frame is the one thing compared.
  QTest::mouseRelease(second, Qt::LeftButton, {}, QPoint(-20, -20));
  ASSERT_TRUE(second->hasFocus());
  EXPECT_TRUE(second->grab().toImage() == unfocused) << "a frame after a mouse press";
}

TEST_F(InputOnTheTestWindow, CheckBoxesAndCombosChangeAsTheRunSays) {
  forms::Form& f = fx.form("Form1");
  auto* check = qobject_cast<QCheckBox*>(fx.widget("Form1", "Check1"));
  ASSERT_NE(check, nullptr);
  QTest::mouseClick(check, Qt::LeftButton);
  EXPECT_EQ(n.checks, 1);
  EXPECT_EQ(f.control("Check1").value(), 1);
  EXPECT_EQ(check->checkState(), Qt::Checked);

  auto* combo = qobject_cast<QComboBox*>(fx.widget("Form1", "Combo1"));
  ASSERT_NE(combo, nullptr);
  EXPECT_EQ(combo->count(), 3);
  // The signal alone does not move the box's own index. The host has to take the 1 it carries to
  // the run, which then holds "due" and raises one Click.
  emit combo->activated(1);  // what a pick from the open list sends
  EXPECT_EQ(n.picks, 1);
  EXPECT_EQ(f.control("Combo1").listIndex(), 1);
  EXPECT_EQ(f.control("Combo1").text(), "due");
}

TEST_F(InputOnTheTestWindow, AWindowLoadedAfreshIsBuiltAfresh) {
  auto* box = qobject_cast<QLineEdit*>(fx.widget("Form1", "Text1"));
  QTest::keyClicks(box, "x");
  QTest::mouseClick(fx.widget("Form1", "Command2"), Qt::LeftButton);
  // Asked for again because the reload replaced the window's widgets. box may point to a deleted
  // one by now, so just its address is compared. The "x" typed before must be gone, as the design
  // starts again from "ab".
  auto* fresh = qobject_cast<QLineEdit*>(fx.widget("Form1", "Text1"));
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, box);
  EXPECT_EQ(fresh->text(), "ab");
  EXPECT_TRUE(fx.view("Form1").isVisible());
}

TEST(Input, TheCloseBoxUnloadsAndTheLastOneEndsTheRun) {
  HostFixture fx;
  fx.program();
  fx.make().start();
  fx.view("Form1").close();
  EXPECT_FALSE(fx.form("Form1").isLoaded());
  // The host answers null for an unloaded window, so this asks it directly; fx.view would
  // dereference that null.
  EXPECT_EQ(fx.host->view("Form1"), nullptr);
  EXPECT_FALSE(fx.ended);
  // Form4 still has a view after Form1 has gone, which is why the first close did not end the run.
  // Closing it ends the run, and the host passes that on through onEnded, which sets fx.ended.
  fx.view("Form4").close();
  EXPECT_TRUE(fx.run->ended());
  EXPECT_TRUE(fx.ended);
}

TEST(Input, TimersTickInRealTimeAndBeepsReachTheDesktop) {
  HostFixture fx;
  int ticks = 0;
  fx.window("Form1", [&](LambdaForm& f, forms::Design& d) {
    d.caption("Tempo").client(3000, 2000);
    d.label("Label1").rect(0, 0, 3000, 300).caption("0");
    d.timer("Timer1").interval(20).onTimerDo([&] {
      f.control("Label1").setCaption(std::to_string(++ticks));
      f.run().beep();
      // The timer stops itself from within its third tick, so ticks cannot run past 3 while the
      // test waits, and the exact counts below hold.
      if (ticks == 3) f.control("Timer1").setEnabled(false);
    });
  });
  fx.make().start();
  EXPECT_TRUE(QTest::qWaitFor([&] { return ticks >= 3; }, 3000));
  EXPECT_EQ(ticks, 3);
  EXPECT_EQ(fx.beeper.beeps, 3);
  EXPECT_EQ(fx.form("Form1").control("Label1").caption(), "3");
}

TEST(Input, TabFromAWindowWithNoFocusGoesByTheRunsTabOrder) {
  HostFixture fx;
  fx.window("Form1", [](LambdaForm&, forms::Design& d) {
    d.caption("Ordine").client(4000, 2000);
    // Both start disabled, so the window opens with no focus. The tab numbers run against the
    // order of making: Command2 has 0, so it must come first although it was made second.
    d.button("Command1").rect(120, 120, 1500, 495).caption("Primo").tab(1).disabled();
    d.button("Command2").rect(120, 720, 1500, 495).caption("Secondo").tab(0).disabled();
  });
  fx.make().start();
  forms::Form& f = fx.form("Form1");
  ASSERT_EQ(f.focus(), nullptr);
  // Enabled after the window opened: the focus is still in none of them.
  fx.run->turn([&] {
    f.control("Command1").setEnabled(true);
    f.control("Command2").setEnabled(true);
  });
  fx.host->sync();
  ASSERT_EQ(f.focus(), nullptr);
  // No control has the focus, so the key goes to the window itself.
  QTest::keyClick(&fx.view("Form1"), Qt::Key_Tab);
  EXPECT_EQ(f.focus(), &f.control("Command2"));
  EXPECT_EQ(fx.view("Form1").focusWidget(), fx.widget("Form1", "Command2"));
}

TEST(Input, ALoadThatShowsNothingLeavesTheUsersActivationAlone) {
  HostFixture fx;
  fx.window("Form1", [](LambdaForm& f, forms::Design& d) {
    d.caption("Davanti").client(3000, 2000);
    d.button("Command1").rect(120, 120, 1500, 495).caption("Carica").onClickDo([&f] { f.run().form("Form3").Load(); });
  });
  for (const char* name : {"Form2", "Form3"})
    fx.window(name, [name](LambdaForm&, forms::Design& d) { d.caption(name).client(3000, 2000); });
  fx.make().start("Form2");
  // Form2 was started first, so Form1 opens in front of it and Form2 is the window behind.
  fx.host->open("Form1");
  // Past the time in which the window manager answers the host's own restacking.
  QTest::qWait(500);
  // A window loaded, none shown: the screen stays as it is.
  fx.host->click(fx.form("Form1").control("Command1"));
  ASSERT_TRUE(fx.form("Form3").isLoaded());
  // The user brings the window behind to the front.
  QEvent activate(QEvent::WindowActivate);
  // The activation is sent by hand, as the window system would report it. If the load had left the
  // host expecting activations of its own making, this one would be ignored and Form2 would not
  // become active.
  QApplication::sendEvent(&fx.view("Form2"), &activate);
  EXPECT_EQ(fx.run->active(), &fx.form("Form2"));
}
