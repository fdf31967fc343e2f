// The picture builders: the defaults the pictures rely on, the geometry of
// frames and edges, and the photo-steps card two games share.
#include <gtest/gtest.h>

#include "all_pictures.h"
#include "games/sudoku/pictures.h"
#include "games/symbol_hunt/pictures.h"
#include "pictures/build.h"

using namespace pictures;

// The line height given in braces reaches the paragraph, while empty braces must leave the
// default. That default is read from paragraph() instead of being written here, so changing it
// there does not break this test.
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

  // The middle is only the default for a block; a position passed as the last argument wins.
  EXPECT_EQ(block({0, 0, 10, 10}, {tight}).valign, VAlign::Middle);
  EXPECT_EQ(block({0, 0, 10, 10}, {tight}, VAlign::Top).valign, VAlign::Top);
}

// A frame must let what lies beneath show through, hence the fill opacity of 0, while an edge has
// an opaque fill of its own.
TEST(PictureBuilders, AFrameIsOnlyItsStrokeAndAnEdgeLiesWhollyInside) {
  const Rectangle f = frame({1, 2, 30, 40}, rgb(9, 9, 9), 3, 4);
  EXPECT_EQ(f.fill.opacity, 0);
  ASSERT_TRUE(f.stroke.has_value());
  EXPECT_EQ(f.stroke->width, 3);
  EXPECT_EQ(f.radius, 4);

  // A stroke is centred on the outline of its box, so the box is drawn in by half the stroke, 8 /
  // 2 = 4, on every side. Across that gives 4 + 92 + 4 = 100 and down 4 + 42 + 4 = 50; without the
  // inset half the stroke would fall outside the picture.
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
  // The gap belongs to the paragraph below it. The first has none, so the text starts at the top
  // of the box and not 17 lower.
  const double before[] = {0, 17, 17};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(column.paragraphs[i].spaceBefore, before[i]) << i;
    EXPECT_EQ(column.paragraphs[i].align, HAlign::Left) << i;
    EXPECT_EQ(column.paragraphs[i].spans[0].style.colour, rgb(4, 5, 6)) << i;
  }
  EXPECT_EQ(column.paragraphs[2].spans[0].text, "tre");

  // A single line has other defaults than a column: middle and centred, where the column is top
  // and left.
  const TextBlock line = textLine({0, 0, 50, 20}, "E", s);
  EXPECT_EQ(line.valign, VAlign::Middle);
  ASSERT_EQ(line.paragraphs.size(), 1u);
  EXPECT_EQ(line.paragraphs[0].align, HAlign::Centre);
  EXPECT_EQ(textLine({0, 0, 50, 20}, "E", s, HAlign::Right).paragraphs[0].align, HAlign::Right);

  Picture p = blank("test/cell", 100, 100, rgb(255, 255, 255));
  // The cell adds two elements, and their order matters: the filled rectangle comes first and the
  // text after it, since an opaque fill added later would cover the number.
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

// The ends must give back the two colours exactly. Halfway, red rises and blue falls to 127.5 and
// both round to 128, while green, equal in both colours, stays at 100.
TEST(PictureBuilders, MixRunsChannelByChannelFromOneColourToTheOther) {
  const Colour a = rgb(0, 100, 255), b = rgb(255, 100, 0);
  EXPECT_EQ(mix(a, b, 0), a);
  EXPECT_EQ(mix(a, b, 1), b);
  EXPECT_EQ(mix(a, b, 0.5), rgb(128, 100, 128));
}

// The photo-steps card of the symbol hunt and of the sudoku: edged in black,
// the steps in order from the top left, one empty line between them, in each
// game's ink.
TEST(PhotoStepsCard, EachGameDrawsItsOwnStepsOnTheSameCard) {
  // Only the ink and the wording differ between the games. Size, edge, margins and gaps are
  // checked with the same numbers for both, so changing the shared card moves both pictures.
  struct Case {
    const char* id;
    Colour ink;
    const char* first;
    const char* last;
  };
  const Case cases[] = {
      {games::symbol_hunt::kPhotoStepsPicture, rgb(64, 64, 64),
       "Cliccare sul tasto \"come inviare la foto\" è indispensabile perché viene visualizzato il codice di "
       "controllo, senza il quale la prova non può essere valida.",
       "5) Il capitano della squadra sceglierà il tentativo migliore e lo invierà al numero WhatsApp del "
       "Campionato GIROLANDIA 2020."},
      {games::sudoku::kPhotoStepsPicture, rgb(0, 0, 0),
       "Cliccare sul tasto \"invia la foto\" è indispensabile perché viene visualizzato il codice di controllo, "
       "senza il quale la prova non può essere valida.",
       "5) Il capitano della squadra sceglierà il tentativo migliore e lo invierà al numero WhatsApp del "
       "Campionato GIROLANDIA 2020."},
  };
  for (const Case& c : cases) {
    const Picture* p = catalogue().find(c.id);
    // The pointer is used on the next lines, so a missing picture has to end the test here. That
    // also skips the rows still to come.
    ASSERT_NE(p, nullptr) << c.id;
    EXPECT_EQ(p->width, 932) << c.id;
    EXPECT_EQ(p->height, 329) << c.id;
    ASSERT_EQ(p->elements.size(), 2u) << c.id;
    // get_if gives null when the element is of another kind, so this checks that the edge comes
    // first, before it is read.
    const auto* edged = std::get_if<Rectangle>(&p->elements[0]);
    ASSERT_NE(edged, nullptr) << c.id;
    ASSERT_TRUE(edged->stroke.has_value()) << c.id;
    EXPECT_EQ(edged->stroke->colour, rgb(0, 0, 0)) << c.id;
    EXPECT_EQ(edged->stroke->width, 2) << c.id;
    const auto* steps = std::get_if<TextBlock>(&p->elements[1]);
    ASSERT_NE(steps, nullptr) << c.id;
    // The text has equal margins: 16 + 900 + 16 is the card's width of 932.
    EXPECT_EQ(steps->box.x, 16) << c.id;
    EXPECT_EQ(steps->box.w, 900) << c.id;
    EXPECT_EQ(steps->valign, VAlign::Top) << c.id;
    // The count is asserted before front, back and index 1 are read, which would be undefined on
    // too short a list. The last paragraph is step 5.
    ASSERT_EQ(steps->paragraphs.size(), 7u) << c.id;
    EXPECT_EQ(steps->paragraphs.front().spans[0].text, c.first) << c.id;
    EXPECT_EQ(steps->paragraphs.back().spans[0].text, c.last) << c.id;
    EXPECT_EQ(steps->paragraphs[1].spans[0].text, "Operazioni da eseguire:") << c.id;
    // Each paragraph is checked, not just the ends, so a single step with a different gap or ink
    // is found and named by its index.
    for (std::size_t i = 0; i < steps->paragraphs.size(); ++i) {
      EXPECT_EQ(steps->paragraphs[i].spaceBefore, i == 0 ? 0 : 17) << c.id << " " << i;
      EXPECT_EQ(steps->paragraphs[i].spans[0].style.colour, c.ink) << c.id << " " << i;
    }
  }
}
