// The picture builders: the defaults the pictures rely on, and the geometry
// of frames and edges.
#include <gtest/gtest.h>

#include "pictures/build.h"

using namespace pictures;

TEST(PictureBuilders, LinesKeepTheirLineHeightAndBlocksSitInTheMiddle) {
  const TextStyle s = style(Family::Serif, 20, rgb(1, 2, 3), true);
  const Paragraph tight = Lines{1.1}("a", s);
  EXPECT_EQ(tight.lineHeight, 1.1);
  EXPECT_EQ(tight.align, HAlign::Centre);
  const Paragraph plain = Lines{}("b", s, HAlign::Left, 6);
  EXPECT_EQ(plain.lineHeight, paragraph("b", s).lineHeight);
  EXPECT_EQ(plain.align, HAlign::Left);
  EXPECT_EQ(plain.spaceBefore, 6);
  ASSERT_EQ(plain.spans.size(), 1u);
  EXPECT_EQ(plain.spans[0].style.colour, rgb(1, 2, 3));
  EXPECT_TRUE(plain.spans[0].style.bold);
  EXPECT_FALSE(plain.spans[0].style.italic);

  EXPECT_EQ(block({0, 0, 10, 10}, {tight}).valign, VAlign::Middle);
  EXPECT_EQ(block({0, 0, 10, 10}, {tight}, VAlign::Top).valign, VAlign::Top);
}

TEST(PictureBuilders, AFrameIsOnlyItsStrokeAndAnEdgeLiesWhollyInside) {
  const Rectangle f = frame({1, 2, 30, 40}, rgb(9, 9, 9), 3, 4);
  EXPECT_EQ(f.fill.opacity, 0);
  ASSERT_TRUE(f.stroke.has_value());
  EXPECT_EQ(f.stroke->width, 3);
  EXPECT_EQ(f.radius, 4);

  const Rectangle e = edge(100, 50, rgb(255, 255, 255), rgb(0, 0, 0), 8);
  EXPECT_EQ(e.box.x, 4);
  EXPECT_EQ(e.box.y, 4);
  EXPECT_EQ(e.box.w, 92);
  EXPECT_EQ(e.box.h, 42);
  EXPECT_EQ(e.fill.from, rgb(255, 255, 255));
  EXPECT_EQ(e.fill.opacity, 1);
}

TEST(PictureBuilders, MixRunsChannelByChannelFromOneColourToTheOther) {
  const Colour a = rgb(0, 100, 255), b = rgb(255, 100, 0);
  EXPECT_EQ(mix(a, b, 0), a);
  EXPECT_EQ(mix(a, b, 1), b);
  EXPECT_EQ(mix(a, b, 0.5), rgb(128, 100, 128));
}
