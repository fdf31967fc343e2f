// A control drawn in the designer starts with the desktop's own defaults.
#include <gtest/gtest.h>

#include "forms/design.h"

// Adds one control of each listed kind to a design and checks the border style it holds before
// anything sets one: 0 for labels, images and command buttons, 1 for the other kinds listed.
TEST(DesignDefaults, BordersAreTheDesktops) {
  struct Case {
    forms::Kind kind;
    int borderStyle;
  };
  const Case cases[] = {
      {forms::Kind::Label, 0},  {forms::Kind::Image, 0},   {forms::Kind::CommandButton, 0},
      {forms::Kind::Frame, 1},  {forms::Kind::PictureBox, 1}, {forms::Kind::TextBox, 1},
      {forms::Kind::ComboBox, 1}, {forms::Kind::Shape, 1}, {forms::Kind::Line, 1},
  };
  forms::Design d;
  int n = 0;
  for (const Case& c : cases) {
    const auto& spec = d.add(c.kind, "Control" + std::to_string(++n));
    EXPECT_EQ(spec.props.borderStyle, c.borderStyle) << forms::kindName(c.kind);
  }
}
