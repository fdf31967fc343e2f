// The desktop's window rules as the run time keeps them.
#include <gtest/gtest.h>

#include "forms/form.h"
#include "forms/run.h"
#include "test_windows.h"

using testing_windows::Harness;
using testing_windows::LambdaForm;

namespace {

// Hidden means loaded but not on the screen: such a window keeps its contents and its timers,
// which a window that is not loaded does not.
enum class State { NotLoaded, Hidden, Visible };

State stateOf(const forms::Form& f) {
  if (!f.isLoaded()) return State::NotLoaded;
  return f.isVisible() ? State::Visible : State::Hidden;
}

// A window with a box, a timer that counts its ticks into the box, and a
// second window to keep the run alive.
void basicWindows(Harness& h) {
  // The windows are described here but not yet run; callers use h.run only after h.make().
  // Appending a plus to whatever the box holds lets one string show both the text that survived
  // and the number of ticks since.
  h.window("W", [](LambdaForm& f, forms::Design& d) {
    d.caption("W").client(3000, 2000);
    d.textBox("Text1").rect(0, 0, 1000, 300).text("design");
    d.timer("Timer1").interval(1000).onTimerDo([&f] {
      auto& box = f.control("Text1");
      box.setText(box.text() + "+");
    });
  });
  h.window("Keep", [](LambdaForm&, forms::Design& d) { d.caption("Keep"); });
}

// W open beside Keep, with text typed into its box.
LambdaForm& openWithTypedText(Harness& h) {
  basicWindows(h);
  h.make();
  // Keep goes up first and stays on the screen, so hiding or closing W later does not end the run.
  h.run->showDirect("Keep");
  h.run->showDirect("W");
  auto& w = h.form("W");
  // Typing replaces the design text rather than adding to it, so "typed" and "design" tell a
  // surviving window from a fresh one.
  h.run->typeText(w.control("Text1"), "typed");
  return w;
}

}  // namespace

// Four operations in three states give the twelve cases. The load handler runs only when Load or
// Show meets a window that is not loaded; Hide and Unload on such a window do nothing and do not
// load it on the way.
TEST(WindowRules, EveryOperationInEveryStateAsTheTableSays) {
  enum class Op { Load, Show, Hide, Unload };
  struct Case {
    Op op;
    State from, to;
    int extraLoads;  // load handler runs caused by the operation
  };
  const Case cases[] = {
      {Op::Load, State::NotLoaded, State::Hidden, 1},   {Op::Load, State::Hidden, State::Hidden, 0},
      {Op::Load, State::Visible, State::Visible, 0},    {Op::Show, State::NotLoaded, State::Visible, 1},
      {Op::Show, State::Hidden, State::Visible, 0},     {Op::Show, State::Visible, State::Visible, 0},
      {Op::Hide, State::NotLoaded, State::NotLoaded, 0}, {Op::Hide, State::Hidden, State::Hidden, 0},
      {Op::Hide, State::Visible, State::Hidden, 0},     {Op::Unload, State::NotLoaded, State::NotLoaded, 0},
      {Op::Unload, State::Hidden, State::NotLoaded, 0}, {Op::Unload, State::Visible, State::NotLoaded, 0},
  };
  for (const Case& c : cases) {
    Harness h;
    basicWindows(h);
    h.make();
    // Without another window on the screen, the cases that hide or unload W would also end the
    // run.
    h.run->showDirect("Keep");
    auto& w = h.form("W");
    h.handler([&] {
      if (c.from != State::NotLoaded) w.Load();
      if (c.from == State::Visible) w.Show();
    });
    // The starting state is asserted because a wrong one would make the result below meaningless.
    ASSERT_EQ(stateOf(w), c.from);
    // Taken after the set-up, so the load that brought W to its starting state is not charged to
    // the operation under test.
    const int before = w.loads;
    h.handler([&] {
      switch (c.op) {
        case Op::Load: w.Load(); break;
        case Op::Show: w.Show(); break;
        case Op::Hide: w.Hide(); break;
        case Op::Unload: w.Unload(); break;
      }
    });
    EXPECT_EQ(stateOf(w), c.to) << static_cast<int>(c.op) << " from " << static_cast<int>(c.from);
    EXPECT_EQ(w.loads - before, c.extraLoads);
    if (c.to == State::Visible) {
      EXPECT_EQ(h.run->active(), &w);
    }
  }
}

// The 2500 ms pass while W is hidden and hold two whole intervals of 1000, hence two pluses after
// the typed text. A load count of 1 shows that Show brought back the same contents instead of
// building them again.
TEST(WindowRules, AHiddenWindowComesBackAsItWasLeftWithItsTimersRunOn) {
  Harness h;
  auto& w = openWithTypedText(h);
  h.handler([&] { w.Hide(); });
  h.run->elapse(2500);
  h.handler([&] { w.Show(); });
  EXPECT_EQ(w.loads, 1);
  EXPECT_EQ(w.control("Text1").text(), "typed++");
}

// Both the typed text and the ticks must be gone. A timer that outlived the unload would have
// added pluses during the 5000 ms, and a window kept in memory would still say "typed".
TEST(WindowRules, UnloadingDiscardsEverythingAndTheNextShowStartsFromTheDesign) {
  Harness h;
  auto& w = openWithTypedText(h);
  h.run->closeBox(w);
  EXPECT_FALSE(w.isLoaded());
  // Its timer never ticks again while it is away.
  h.run->elapse(5000);
  h.run->showDirect("W");
  EXPECT_EQ(w.control("Text1").text(), "design");
  EXPECT_EQ(w.loads, 2);
}

// The form object outlives its own unload, so the handler may go on using f. Looking Label1 up
// again by name after Show reaches the new control with its design caption, and what is written
// from then on stays.
TEST(WindowRules, ARestartLetsTheRestOfTheHandlerActOnTheFreshWindow) {
  Harness h;
  std::string seenAfterRestart;
  h.window("G", [&](LambdaForm& f, forms::Design& d) {
    d.caption("G");
    d.label("Label1").caption("design");
    d.timer("Timer1").interval(3000).onTimerDo([&f] { f.control("Label1").setCaption("ticked"); });
    d.button("Command1").rect(0, 0, 500, 300).onClickDo([&f, &seenAfterRestart] {
      f.control("Label1").setCaption("changed");
      f.Unload();
      f.Show();
      // Copied inside the handler because the next line overwrites the caption, leaving no later
      // moment at which the fresh value could be seen.
      seenAfterRestart = f.control("Label1").caption();
      f.control("Label1").setCaption("after");
    });
  });
  h.start("G");
  auto& g = h.form("G");
  h.run->elapse(2000);
  h.run->click(g.control("Command1"));
  EXPECT_EQ(seenAfterRestart, "design");
  EXPECT_EQ(g.control("Label1").caption(), "after");
  EXPECT_EQ(g.loads, 2);
  // The old timer died with the old window: the fresh one ticks 3000 ms after its load.
  h.run->elapse(2000);
  // The clock stands at 4000 ms. The old timer would have fired at 3000 and left "ticked"; the
  // fresh one, started by the click at 2000, is due at 5000.
  EXPECT_EQ(g.control("Label1").caption(), "after");
  h.run->elapse(1000);
  EXPECT_EQ(g.control("Label1").caption(), "ticked");
}

// Show does not return until B's load handler has finished, so code after the call can rely on
// what that handler set up. If loading were put off until the click handler ended, "B load" would
// come last in the log.
TEST(WindowRules, TheLoadHandlerRunsInsideTheCallerBeforeItGoesOn) {
  Harness h;
  std::vector<std::string> log;
  h.window("A", [&](LambdaForm& f, forms::Design& d) {
    d.button("Command1").rect(0, 0, 500, 300).onClickDo([&f, &log] {
      log.push_back("before");
      f.run().form("B").Show();
      log.push_back(f.run().form("B").isVisible() ? "after, B visible" : "after");
    });
  });
  h.window("B", {}, [&](LambdaForm&) { log.push_back("B load"); });
  h.start("A");
  h.run->click(h.form("A").control("Command1"));
  EXPECT_EQ(log, (std::vector<std::string>{"before", "B load", "after, B visible"}));
}

// Form1's load handler shows Form4 and hides its own window, yet start-up shows Form1 once that
// handler is done. It therefore ends up in front of Form4, not behind it.
TEST(WindowRules, TheStartUpWindowIsShownWhateverItsLoadDidToIt) {
  Harness h;
  h.window("Form1", {}, [](LambdaForm& f) {
    f.run().form("Form4").Show();
    f.Hide();
  });
  h.window("Form4");
  h.start();
  EXPECT_TRUE(h.form("Form1").isVisible());
  EXPECT_TRUE(h.form("Form4").isVisible());
  // The size is asserted first because the next two lines index the list.
  ASSERT_EQ(h.run->frontToBack().size(), 2u);
  EXPECT_EQ(h.run->frontToBack()[0]->name(), "Form1");
  EXPECT_EQ(h.run->frontToBack()[1]->name(), "Form4");
}

// Three separate runs: the last window unloaded, the last visible window hidden, and a handler
// that swaps one window for another. Only the last may go on.
TEST(WindowRules, TheRunEndsWhenNothingIsLoadedOrNothingIsLeftOnTheScreen) {
  {
    Harness h;
    h.window("Form1");
    h.start();
    h.run->closeBox(h.form("Form1"));
    EXPECT_TRUE(h.run->ended());
  }
  {
    // Hidden windows that nothing on the screen can reach any more.
    Harness h;
    h.window("Form1", [](LambdaForm& f, forms::Design& d) {
      d.button("Command1").rect(0, 0, 500, 300).onClickDo([&f] { f.Hide(); });
    });
    h.window("Form4");
    h.start();
    h.run->showDirect("Form4");
    h.run->closeBox(h.form("Form4"));
    // Closing Form4 leaves Form1 on the screen, so the run must still be alive here; the end has
    // to come from the click that hides Form1.
    EXPECT_FALSE(h.run->ended());
    h.run->click(h.form("Form1").control("Command1"));
    EXPECT_TRUE(h.run->ended());
    // Ending the run also unloads the windows that were merely hidden.
    EXPECT_FALSE(h.form("Form1").isLoaded());
  }
  {
    // A window hidden and another shown in the same handler keeps the run going.
    Harness h;
    h.window("Form1", [](LambdaForm& f, forms::Design& d) {
      d.button("Command1").rect(0, 0, 500, 300).onClickDo([&f] {
        // Between these two calls nothing is on the screen. The run survives because the test for
        // its end waits until the handler has returned; a test made inside Hide would stop it
        // before Next appears.
        f.Hide();
        f.run().form("Next").Show();
      });
    });
    h.window("Next");
    h.start();
    h.run->click(h.form("Form1").control("Command1"));
    EXPECT_FALSE(h.run->ended());
  }
}

TEST(WindowRules, TimersTickInHiddenWindowsAndRestartTheirCountWhenSet) {
  Harness h;
  int ticks = 0;
  h.window("T", [&](LambdaForm& f, forms::Design& d) {
    d.timer("Timer1").interval(1000).onTimerDo([&] { ++ticks; });
    // Timer2 adds to the same counter, so a single tick from an interval of 0 would upset every
    // total below.
    d.timer("Timer2").interval(0).onTimerDo([&] { ++ticks; });
    (void)f;
  });
  h.window("Keep");
  h.start("Keep");
  h.run->showDirect("T");
  auto& t = h.form("T");
  h.handler([&] { t.Hide(); });
  h.run->elapse(3500);
  EXPECT_EQ(ticks, 3);
  // Setting the interval starts the count afresh from now.
  h.handler([&] { t.control("Timer1").setInterval(1000); });
  // After 3500 ms the old count was halfway through its fourth second and would have fired 500 ms
  // from here. Writing the interval, even with an unchanged value, moves the tick to a full 1000
  // ms away.
  h.run->elapse(999);
  EXPECT_EQ(ticks, 3);
  h.run->elapse(1);
  EXPECT_EQ(ticks, 4);
  // Disabled, or interval 0: silent.
  h.handler([&] { t.control("Timer1").setEnabled(false); });
  h.run->elapse(5000);
  EXPECT_EQ(ticks, 4);
  // Neither a disabled timer nor one with interval 0 may be reported as due, so there is nothing
  // left to wait for.
  EXPECT_FALSE(h.run->nextTimerDue());
}

// Enabling a timer starts its count at that moment, so each hand-over adds a full second. The
// single elapse of 4000 ms must also stop the clock at every due time, since the handlers read
// 1000, 2000 and so on from it.
TEST(WindowRules, TwoTimersHandingOverTickOncePerSecond) {
  Harness h;
  std::vector<std::int64_t> at;
  h.window("C", [&](LambdaForm& f, forms::Design& d) {
    d.timer("Timer1").interval(1000).onTimerDo([&f, &at] {
      at.push_back(f.run().clock().nowMs());
      f.control("Timer1").setEnabled(false);
      f.control("Timer2").setEnabled(true);
    });
    d.timer("Timer2").interval(1000).enabled(false).onTimerDo([&f, &at] {
      at.push_back(f.run().clock().nowMs());
      f.control("Timer2").setEnabled(false);
      f.control("Timer1").setEnabled(true);
    });
  });
  h.start("C");
  h.run->elapse(4000);
  EXPECT_EQ(at, (std::vector<std::int64_t>{1000, 2000, 3000, 4000}));
}

TEST(WindowRules, ClicksReachTheTopmostVisibleControlWindowedOnesFirst) {
  Harness h;
  std::string clicked;
  h.window("H", [&](LambdaForm&, forms::Design& d) {
    d.client(6000, 4000).onClickDo([&] { clicked = "form"; });
    d.image("Image1").rect(0, 0, 2000, 2000).onClickDo([&] { clicked = "Image1"; });
    d.label("Label1").rect(500, 500, 1000, 1000).transparent().onClickDo([&] { clicked = "Label1"; });
    d.label("Label2").rect(1000, 1000, 1000, 1000).hidden().onClickDo([&] { clicked = "Label2"; });
    // The shape covers the whole client area, so every point clicked below lies within it as well.
    d.shape("Shape1").rect(0, 0, 6000, 4000);
    d.button("Command1").rect(1800, 1800, 1000, 1000).onClickDo([&] { clicked = "Command1"; });
    d.button("Command2").rect(3000, 0, 1000, 1000).disabled().onClickDo([&] { clicked = "Command2"; });
    d.frame("Frame1").rect(3000, 2000, 2000, 2000);
    {
      // The inner block limits the life of this object, and Command3 is placed while it exists.
      // Its position counts from the frame: 100, 100 inside a frame at 3000, 2000 is 3100, 2100 on
      // the form, which puts the click at 3200, 2200 on it.
      auto in = d.inside("Frame1");
      d.button("Command3").rect(100, 100, 500, 500).onClickDo([&] { clicked = "Command3"; });
    }
  });
  h.start("H");
  auto& f = h.form("H");
  struct Case {
    double x, y;
    const char* expect;
  };
  const Case cases[] = {
      {100, 100, "Image1"},      // an image with nothing over it
      {700, 700, "Label1"},      // a transparent label over the image
      {1200, 1200, "Label1"},    // the hidden label lets it through to the one beneath
      {1900, 1900, "Command1"},  // windowed above graphical
      {3500, 500, ""},           // disabled: takes it, does nothing
      {3200, 2200, "Command3"},  // inside the frame, placed relative to it
      {5500, 100, "form"},       // the shape takes no click: the ground does
  };
  for (const Case& c : cases) {
    // Cleared for every point, because the disabled button is expected to leave the string empty
    // and an old name would hide that.
    clicked.clear();
    h.run->clickAt(f, c.x, c.y);
    EXPECT_EQ(clicked, c.expect) << c.x << "," << c.y;
  }
}

// Command5 is first in the tab order but disabled, so it is passed over both at the start and when
// Tab wraps round. The two Enter keys and the Space all press Command2, which keeps the focus;
// that makes the three presses.
TEST(WindowRules, FocusFollowsTheTabOrderAndEnterPressesTheFocusedButton) {
  Harness h;
  int presses = 0;
  h.window("K", [&](LambdaForm&, forms::Design& d) {
    d.button("Command5").tab(0).disabled().onClickDo([&] { ++presses; });
    d.textBox("Text2").tab(1);
    d.button("Command2").tab(2).onClickDo([&] { ++presses; });
    d.label("Label1");
  });
  h.start("K");
  auto& k = h.form("K");
  EXPECT_EQ(k.focus(), &k.control("Text2"));  // the first that can take it
  h.run->pressKey(k, forms::Key::Tab);
  EXPECT_EQ(k.focus(), &k.control("Command2"));
  h.run->pressKey(k, forms::Key::Enter);
  h.run->pressKey(k, forms::Key::Enter);  // a held key repeats
  h.run->pressKey(k, forms::Key::Space);
  EXPECT_EQ(presses, 3);
  h.run->pressKey(k, forms::Key::Tab);  // wraps, skipping the disabled button
  EXPECT_EQ(k.focus(), &k.control("Text2"));
  h.run->pressKey(k, forms::Key::Char, '7');
  EXPECT_EQ(k.control("Text2").text(), "7");
}

// Text set by code raises the change handler just as typing does, but only when it differs: "x"
// counts once, the second "x" not at all, and the typed "y" makes two.
TEST(WindowRules, ChangeComesWithEveryNewTextAndCheckBoxesAndCombosRaiseClick) {
  Harness h;
  int changes = 0, checks = 0, picks = 0;
  h.window("E", [&](LambdaForm&, forms::Design& d) {
    d.textBox("Text1").onChangeDo([&] { ++changes; });
    d.check("Check1").rect(0, 500, 500, 300).onClickDo([&] { ++checks; });
    d.combo("Combo1").items({"A", "B"}).onClickDo([&] { ++picks; });
  });
  h.start("E");
  auto& e = h.form("E");
  h.handler([&] { e.control("Text1").setText("x"); });
  h.handler([&] { e.control("Text1").setText("x"); });  // the same text: no change
  h.run->typeText(e.control("Text1"), "y");
  EXPECT_EQ(changes, 2);
  h.run->click(e.control("Check1"));
  EXPECT_EQ(e.control("Check1").value(), 1);
  EXPECT_EQ(checks, 1);
  // Positions in the list start at 0, so 1 picks "B".
  h.run->pick(e.control("Combo1"), 1);
  EXPECT_EQ(e.control("Combo1").text(), "B");
  EXPECT_EQ(picks, 1);
}

TEST(WindowRules, ReferencesReachTheWindowLoadedAtThatMoment) {
  Harness h;
  h.window("R", [](LambdaForm&, forms::Design& d) {
    d.label("Label2").caption("0");
    for (int i = 1; i <= 3; ++i) d.label("Label95", i);
  });
  h.window("Keep");
  h.start("Keep");
  auto& r = h.form("R");
  // The references are looked up at each use instead of holding on to a control. After the unload
  // and show, label2 must read the design caption "0"; a stored control would still carry "5" or
  // be gone.
  forms::Ref label2(r, "Label2");
  forms::ArrayRef tiles(r, "Label95");
  // Touching a control of an unloaded window loads it, as on the desktop.
  h.handler([&] { label2->setCaption("5"); });
  EXPECT_TRUE(r.isLoaded());
  EXPECT_EQ(r.loads, 1);
  h.handler([&] {
    r.Unload();
    r.Show();
  });
  EXPECT_EQ(label2->caption(), "0");
  EXPECT_EQ(tiles(3).fullName(), "Label95(3)");
  // The array runs from 1 to 3. Asking find for a missing index gives a null pointer, whereas
  // calling the array with one throws.
  EXPECT_EQ(tiles.find(0), nullptr);
  EXPECT_EQ(tiles.all().size(), 3u);
  EXPECT_THROW(tiles(4), std::logic_error);
}

// A double written to a place or size is narrowed to float and widened again. 0.1 therefore reads
// back as the double value of 0.1f, which is not equal to 0.1, while 2.5 is exact in both and
// returns unchanged.
TEST(WindowRules, PlacesAndSizesWrittenInCodeReadBackAsSingles) {
  Harness h;
  h.window("S", [](LambdaForm&, forms::Design& d) { d.label("Label1").rect(0, 0, 100, 100); });
  h.start("S");
  auto& label = h.form("S").control("Label1");
  h.handler([&] { label.move(0.1, 2.5, 285.33, 1e-3); });
  EXPECT_EQ(label.left(), static_cast<double>(0.1f));
  EXPECT_EQ(label.top(), 2.5);
  EXPECT_EQ(label.width(), static_cast<double>(285.33f));
  EXPECT_EQ(label.height(), static_cast<double>(1e-3f));
}
