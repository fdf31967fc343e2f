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

TEST(PictureBuilders, AColumnRunsFromTheTopWithItsGapBetweenParagraphsAndACellIsEdgedUnderItsText) {
  const TextStyle s = style(Family::Sans, 15, rgb(4, 5, 6));
  const TextBlock column = textColumn({1, 2, 300, 200}, {"uno", "due", "tre"}, s, 17);
  EXPECT_EQ(column.valign, VAlign::Top);
  ASSERT_EQ(column.paragraphs.size(), 3u);
  const double before[] = {0, 17, 17};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(column.paragraphs[i].spaceBefore, before[i]) << i;
    EXPECT_EQ(column.paragraphs[i].align, HAlign::Left) << i;
    EXPECT_EQ(column.paragraphs[i].spans[0].style.colour, rgb(4, 5, 6)) << i;
  }
  EXPECT_EQ(column.paragraphs[2].spans[0].text, "tre");

  const TextBlock line = textLine({0, 0, 50, 20}, "E", s);
  EXPECT_EQ(line.valign, VAlign::Middle);
  ASSERT_EQ(line.paragraphs.size(), 1u);
  EXPECT_EQ(line.paragraphs[0].align, HAlign::Centre);
  EXPECT_EQ(textLine({0, 0, 50, 20}, "E", s, HAlign::Right).paragraphs[0].align, HAlign::Right);

  Picture p = blank("test/cell", 100, 100, rgb(255, 255, 255));
  addTextCell(p, {10, 20, 30, 40}, "7", rgb(9, 9, 9), rgb(1, 1, 1), s);
  ASSERT_EQ(p.elements.size(), 2u);
  const auto* cell = std::get_if<Rectangle>(&p.elements[0]);
  ASSERT_NE(cell, nullptr);
  EXPECT_EQ(cell->fill.from, rgb(9, 9, 9));
  ASSERT_TRUE(cell->stroke.has_value());
  EXPECT_EQ(cell->stroke->colour, rgb(1, 1, 1));
  EXPECT_EQ(cell->stroke->width, 1);
  const auto* text = std::get_if<TextBlock>(&p.elements[1]);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(text->box.x, 10);
  EXPECT_EQ(text->paragraphs[0].spans[0].text, "7");
}

TEST(PictureBuilders, MixRunsChannelByChannelFromOneColourToTheOther) {
  const Colour a = rgb(0, 100, 255), b = rgb(255, 100, 0);
  EXPECT_EQ(mix(a, b, 0), a);
  EXPECT_EQ(mix(a, b, 1), b);
  EXPECT_EQ(mix(a, b, 0.5), rgb(128, 100, 128));
}
