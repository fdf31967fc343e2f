// Instruction windows: their pictures fit the client above their buttons,
// further buttons act on the window, and a picture box may stay empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "all_pictures.h"
#include "all_windows.h"
#include "common/instruction_window.h"
#include "forms/clock.h"
#include "forms/run.h"
#include "program_run.h"

namespace {

// A twip is 1/1440 inch, so at 96 pixels per inch a pixel is 15 twips. Pictures are measured in
// pixels and window specs in twips: 600 pixels are 9000 twips.
constexpr double kTwipsPerPixel = 15;

}  // namespace

TEST(InstructionWindows, EachPictureShowsWholeInItsClientBesideItsButtons) {
  testing_program::ProgramRun program;
  forms::Run& run = *program.run;
  int checked = 0;
  for (const auto& name : program.registry.names()) {
    // The cast gives null for a window of another kind, which is skipped and not counted.
    const auto* w = dynamic_cast<const common::InstructionWindow*>(&run.form(name));
    if (!w) continue;
    ++checked;
    const auto& spec = w->spec();
    // The main button comes first and the further ones join it, so one loop below can check them
    // all.
    std::vector<forms::Rect> buttons = {{spec.buttonLeft, spec.buttonTop, spec.buttonWidth, spec.buttonHeight}};
    for (const auto& b : spec.extraButtons) buttons.push_back({b.left, b.top, b.width, b.height});

    // What of the picture shows: the whole box when stretched into it, else
    // the picture from the box's corner, cut by the box.
    forms::Rect shown{0, 0, 0, 0};
    const pictures::Picture* p = spec.picture.empty() ? nullptr : pictures::catalogue().find(spec.picture);
    if (!spec.picture.empty()) {
      // A picture that is named but not found ends the test here; past this point a null pointer
      // means that the spec names none.
      ASSERT_TRUE(p) << name << ": " << spec.picture;
    }
    if (spec.pictureAsBackground) {
      if (!p) continue;
      // A background is taken from the client's corner at its own size, with no box to cut it.
      shown = {0, 0, p->width * kTwipsPerPixel, p->height * kTwipsPerPixel};
    } else if (spec.stretchPicture || !p) {
      shown = {spec.pictureLeft, spec.pictureTop, spec.pictureWidth, spec.pictureHeight};
      // An empty box has nothing to be cut or covered.
      if (!p) continue;
    } else {
      // A picture larger than its box loses what lies past the box's edge:
      // only ground may lie there.
      const pictures::Box drawn = pictures::drawnExtent(*p);
      EXPECT_GE(drawn.x, 0) << name << ": " << spec.picture << " is cut on the left";
      EXPECT_GE(drawn.y, 0) << name << ": " << spec.picture << " is cut at the top";
      // With drawn.x 10 and drawn.w 500, the right edge is at 510 pixels, or 7650 twips, and the
      // box must be at least that wide.
      EXPECT_LE((drawn.x + drawn.w) * kTwipsPerPixel, spec.pictureWidth)
          << name << ": " << spec.picture << " is cut by its box";
      EXPECT_LE((drawn.y + drawn.h) * kTwipsPerPixel, spec.pictureHeight)
          << name << ": " << spec.picture << " is cut by its box";
      // The smaller size counts on each axis: a picture 500 pixels wide takes 7500 twips of an
      // 8000 twip box, leaving the rest free for a button.
      shown = {spec.pictureLeft, spec.pictureTop, std::min(p->width * kTwipsPerPixel, spec.pictureWidth),
               std::min(p->height * kTwipsPerPixel, spec.pictureHeight)};
    }
    EXPECT_LE(shown.left + shown.width, spec.clientWidth) << name << ": " << spec.picture << " is cut on the right";
    EXPECT_LE(shown.top + shown.height, spec.clientHeight) << name << ": " << spec.picture << " is cut at the bottom";
    for (const forms::Rect& b : buttons) {
      // Being clear on one side is enough, and edges may touch: a picture ending at 4000 and a
      // button starting at 4000 do not overlap.
      const bool apart = b.left >= shown.left + shown.width || b.left + b.width <= shown.left ||
                         b.top >= shown.top + shown.height || b.top + b.height <= shown.top;
      EXPECT_TRUE(apart) << name << ": a button covers " << spec.picture;
    }
  }
  // Without this the test would pass even if the cast matched no window at all.
  EXPECT_GT(checked, 10);
}

TEST(InstructionWindows, FurtherButtonsActOnTheWindowAndAPictureBoxMayStayEmpty) {
  forms::Registry registry;
  int continued = 0;
  // No picture is named here, though the box has a size and a kind. The handler holds continued by
  // reference, so the counter is declared before the run that fires it.
  common::registerInstructionWindow(
      registry, {.name = "Form1",
                 .caption = "Istruzioni",
                 .clientWidth = 9000,
                 .clientHeight = 6000,
                 .pictureAsBackground = false,
                 .pictureWidth = 8000,
                 .pictureHeight = 4000,
                 .pictureControl = forms::Kind::PictureBox,
                 .buttonTop = 5000,
                 .buttonWidth = 3000,
                 .extraButtons = {{.name = "Command2",
                                   .caption = "continua..",
                                   .left = 3120,
                                   .top = 5000,
                                   .width = 2000,
                                   .height = 495,
                                   .tabIndex = 1,
                                   .onClick = [&](forms::Form& w) {
                                     ++continued;
                                     w.setCaption("Istruzioni 2");
                                   }}}});
  forms::VirtualClock clock;
  forms::RunServices s;
  s.clock = &clock;
  forms::Run run(registry, std::move(s));
  run.start();
  forms::Form& f = run.form("Form1");
  // The box must be there even without a picture, and its picture name then stays empty.
  ASSERT_TRUE(f.find("Picture1"));
  EXPECT_EQ(f.control("Picture1").picture(), "");
  run.click(f.control("Command2"));
  EXPECT_EQ(continued, 1);
  EXPECT_EQ(f.caption(), "Istruzioni 2");
  // The handler changes the caption of the window it is given, not that of the button clicked.
  EXPECT_EQ(f.control("Command2").caption(), "continua..");
  // The spec gives the main button no name; it answers to Command1, and clicking it unloads the
  // window.
  run.click(f.control("Command1"));
  EXPECT_FALSE(f.isLoaded());
}
