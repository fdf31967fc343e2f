// Instruction windows: their pictures fit the client above their buttons,
// further buttons act on the window, and a picture box may stay empty.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/instruction_window.h"
#include "forms/clock.h"
#include "forms/run.h"
#include "pictures/catalogue.h"
#include "windows.h"

namespace {

constexpr double kTwipsPerPixel = 15;

}  // namespace

TEST(InstructionWindows, EachPictureFitsItsClientAboveItsButtons) {
  forms::Registry registry;
  girolandia::registerAllWindows(registry);
  forms::VirtualClock clock;
  forms::RunServices s;
  s.clock = &clock;
  forms::Run run(registry, std::move(s));
  int checked = 0;
  for (const auto& name : registry.names()) {
    const auto* w = dynamic_cast<const common::InstructionWindow*>(&run.form(name));
    if (!w) continue;
    ++checked;
    const auto& spec = w->spec();
    double buttonsTop = spec.buttonTop;
    for (const auto& b : spec.extraButtons) buttonsTop = std::min(buttonsTop, b.top);
    EXPECT_LE(spec.buttonLeft + spec.buttonWidth, spec.clientWidth) << name << ": its button";
    EXPECT_LE(spec.buttonTop + spec.buttonHeight, spec.clientHeight) << name << ": its button";

    double boxWidth = spec.clientWidth, boxHeight = buttonsTop;  // where the picture may lie
    if (!spec.pictureAsBackground) {
      EXPECT_LE(spec.pictureLeft + spec.pictureWidth, spec.clientWidth) << name << ": its picture control";
      EXPECT_LE(spec.pictureTop + spec.pictureHeight, buttonsTop) << name << ": its picture control";
      boxWidth = spec.pictureWidth;
      boxHeight = spec.pictureHeight;
      if (spec.stretchPicture) continue;
    }
    if (spec.picture.empty()) continue;
    const pictures::Picture* p = pictures::catalogue().find(spec.picture);
    ASSERT_TRUE(p) << name << ": " << spec.picture;
    EXPECT_LE(p->width * kTwipsPerPixel, boxWidth) << name << ": " << spec.picture << " is cut on the right";
    EXPECT_LE(p->height * kTwipsPerPixel, boxHeight) << name << ": " << spec.picture << " is cut at the bottom";
  }
  EXPECT_GT(checked, 10);
}

TEST(InstructionWindows, FurtherButtonsActOnTheWindowAndAPictureBoxMayStayEmpty) {
  forms::Registry registry;
  int continued = 0;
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
  ASSERT_TRUE(f.find("Picture1"));
  EXPECT_EQ(f.control("Picture1").picture(), "");
  run.click(f.control("Command2"));
  EXPECT_EQ(continued, 1);
  EXPECT_EQ(f.caption(), "Istruzioni 2");
  EXPECT_EQ(f.control("Command2").caption(), "continua..");
  run.click(f.control("Command1"));
  EXPECT_FALSE(f.isLoaded());
}
