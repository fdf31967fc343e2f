// The shell's pictures, drawn from the roles the windows give them. Sizes are
// the pictures' natural sizes in pixels; the windows stretch them to their
// buttons, except the review band, shown at its own size.

#include "shell/shell_pictures.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "pictures/build.h"
#include "pictures/championship.h"
#include "shell/pictures.h"

namespace shell {

namespace {

using namespace ::pictures;

namespace plain = forms::plain;

// The shell's lines sit closer than the paragraph default.
constexpr Lines line{1.1};

// A fixed pseudo-random value in [0, 1) for a pair of numbers, so that the
// drawn map is the same at every start.
double jitter(int a, int b) {
  // The casts come before the products, so these wrap as unsigned numbers instead of overflowing a
  // signed int. Each argument has its own multiplier, so that swapping a and b does not simply
  // give the same value.
  std::uint32_t h = static_cast<std::uint32_t>(a) * 73856093u ^ static_cast<std::uint32_t>(b) * 19349663u;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  // Ten thousand possible steps, from 0 to 0.9999, so 1 is never reached.
  return static_cast<double>(h % 10000u) / 10000.0;
}

// Numbered cards in rows and columns, as a memory board shows them.
void numberedBoard(Picture& pic, Box box, int rows, int cols, Colour board, Colour card, Colour number) {
  pic.elements.push_back(rect(box, solid(board), Stroke{plain::Black, 2}, 6));
  // The gap is 12 percent of the smaller cell pitch, and each direction has one gap more than it
  // has cards, so cards and gaps fill the box exactly. For 4 rows and 6 columns in 290 by 260 the
  // pitches are 48.3 and 65, the gap is 5.8 and a card measures about 41.6 by 57.8. Rows and
  // columns must be above zero.
  const double gap = std::min(box.w / cols, box.h / rows) * 0.12;
  const double w = (box.w - gap * (cols + 1)) / cols;
  const double h = (box.h - gap * (rows + 1)) / rows;
  // Counts on across the rows, so the last card shows rows times cols.
  int n = 1;
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c, ++n) {
      const Box cell{box.x + gap + c * (w + gap), box.y + gap + r * (h + gap), w, h};
      pic.elements.push_back(rect(cell, solid(card), Stroke{mix(card, plain::Black, 0.35), 1}, 3));
      pic.elements.push_back(block(cell, {line(std::to_string(n), style(Family::Sans, h * 0.5, number, true))}));
    }
}

// --- the province map ----------------------------------------------------------

Picture provinceMap() {
  Picture p{shell::pictures::kProvinceMap, 1052, 1358, rgb(214, 232, 246), {}};
  p.elements.push_back(block({40, 30, 972, 150},
                             {line("Zidovorez di Tarmisa", style(Family::Serif, 92, kHouseDarkBlue, true))}));
  p.elements.push_back(rect({60, 178, 932, 6}, solid(kHouseDarkBlue)));
  // The municipalities: a jittered mesh of cells inside the province's
  // outline, shaded from red in the north west to blue in the south east.
  constexpr int cols = 13, rows = 16;
  // Thirteen columns and sixteen rows over this area make a cell about 70 by 67.5 before the
  // jitter.
  const double left = 70, top = 220, width = 912, height = 1080;
  // Shifts a mesh point by at most 0.35 of a cell on each axis, so two neighbours cannot swap
  // places; points on the border stay on its line. The shift depends only on column and row, so
  // cells that share a corner compute the same point and meet without a gap. The 101 keeps the
  // vertical shift from reusing the horizontal one's arguments.
  const auto vertex = [&](int c, int r) {
    const double jx = (c == 0 || c == cols) ? 0 : (jitter(c, r) - 0.5) * 0.7;
    const double jy = (r == 0 || r == rows) ? 0 : (jitter(r + 101, c) - 0.5) * 0.7;
    return Point{left + (c + jx) * width / cols, top + (r + jy) * height / rows};
  };
  const double cx = left + width / 2, cy = top + height / 2;
  // Scales the mesh area to -1 to 1 on both axes, then compares the distance from the centre with
  // a radius that waves with the angle. The three waves add or take at most 0.16, so the radius
  // stays between 0.70 and 1.02.
  const auto inside = [&](double x, double y) {
    const double dx = (x - cx) / (width / 2), dy = (y - cy) / (height / 2);
    const double theta = std::atan2(dy, dx);
    const double edge = 0.86 + 0.08 * std::sin(3 * theta + 1) + 0.05 * std::sin(5 * theta + 2) +
                        0.03 * std::cos(7 * theta);
    return std::hypot(dx, dy) < edge;
  };
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < cols; ++c) {
      // The corners go round the cell from the top left by way of the top right, so the polygon's
      // sides do not cross.
      const Point a = vertex(c, r), b = vertex(c + 1, r), d = vertex(c + 1, r + 1), e = vertex(c, r + 1);
      const double mx = (a.x + b.x + d.x + e.x) / 4, my = (a.y + b.y + d.y + e.y) / 4;
      // A cell is kept or dropped whole, by the mean of its corners, so the outline follows cell
      // edges.
      if (!inside(mx, my)) continue;
      // Grows from the top left to the bottom right, with up to 0.175 of noise either way so that
      // neighbouring cells differ in shade. The clamp holds the sum between 0 and 1 whatever the
      // noise adds.
      const double t = std::clamp(((mx - left) / width + (my - top) / height) / 2 + (jitter(c, r + 7) - 0.5) * 0.35,
                                  0.0, 1.0);
      Polygon cell;
      cell.points = {a, b, d, e};
      // Red through a pale middle to blue.
      const Colour pale = rgb(246, 230, 214);
      // The two halves meet at the pale colour when t is 0.5. Each stretches its half to the full
      // range: t of 0.25 is halfway from red to pale, and 0.75 halfway from pale to blue.
      cell.fill = solid(t < 0.5 ? mix(rgb(196, 24, 30), pale, t * 2) : mix(pale, rgb(28, 62, 184), (t - 0.5) * 2));
      cell.stroke = Stroke{rgb(90, 90, 110), 2};
      p.elements.push_back(cell);
    }
  // The box is placed so that the middle of its lower edge falls on the centre of the map.
  p.elements.push_back(icon("ui-map-pin", {cx - 30, cy - 74, 60, 74}, rgb(250, 220, 60)));
  return p;
}

// --- the main menu's family pictures -----------------------------------------

Picture menuWords() {
  Picture p{shell::pictures::kMenuWords, 678, 788, rgb(58, 58, 62), {}};
  p.elements.push_back(frame({9, 9, 660, 770}, rgb(255, 214, 0), 18));
  p.elements.push_back(block({40, 40, 598, 200},
                             {line("Giochi di", style(Family::Sans, 44, plain::White, true)),
                              line("PAROLE, NUMERI", style(Family::Heavy, 50, rgb(255, 214, 0), true)),
                              line("e LETTERE", style(Family::Heavy, 50, rgb(255, 214, 0), true))}));
  const TextStyle violet = spaced(style(Family::Heavy, 66, rgb(178, 102, 236), true), 6);
  p.elements.push_back(block({40, 250, 598, 500},
                             {line("A B C D E F G", violet), line("H I J K L M N", violet),
                              line("O P Q R S T U", violet), line("V W X Y Z", violet),
                              line("0 1 2 3 4 5 6 7 8 9", spaced(style(Family::Heavy, 50, rgb(150, 80, 214), true), 4),
                                   HAlign::Centre, 16)}));
  return p;
}

Picture menuSudoku() {
  Picture p{shell::pictures::kMenuSudoku, 678, 788, rgb(150, 150, 150), {}};
  // A grey photograph: a folded newspaper with its sudoku, a glass beside it.
  p.elements.push_back(rect({0, 0, 678, 788}, gradient(rgb(196, 196, 196), rgb(110, 110, 110), Fill::Direction::DownRight)));
  Polygon paper;
  paper.points = {{40, 250}, {520, 226}, {548, 748}, {66, 770}};
  paper.fill = solid(rgb(236, 236, 232));
  paper.stroke = Stroke{rgb(120, 120, 120), 2};
  p.elements.push_back(paper);
  for (int i = 0; i < 4; ++i)
    p.elements.push_back(rect({80, 262.0 + i * 18, 380, 7}, solid(rgb(150, 150, 150))));
  // The side of 360 gives nine cells of 40, the step used for the lines and digits below.
  const Box grid{110, 350, 360, 360};
  p.elements.push_back(rect(grid, solid(plain::White), Stroke{rgb(40, 40, 40), 4}));
  for (int i = 1; i < 9; ++i) {
    // The lines at 3 and 6 are thicker and part the three by three boxes; the outer border is the
    // rectangle's own stroke.
    const double w = i % 3 == 0 ? 3 : 1;
    p.elements.push_back(Line{{grid.x + i * 40, grid.y}, {grid.x + i * 40, grid.y + grid.h}, {rgb(60, 60, 60), w}});
    p.elements.push_back(Line{{grid.x, grid.y + i * 40}, {grid.x + grid.w, grid.y + i * 40}, {rgb(60, 60, 60), w}});
  }
  // Row, column and digit, with rows and columns counted from 0: {1, 7, 9} puts a 9 in the cell at
  // x 390, y 390. No digit repeats in a row, column or box, which a changed entry should keep.
  const int given[][3] = {{0, 0, 5}, {0, 4, 7}, {1, 2, 3}, {1, 7, 9}, {2, 5, 1}, {3, 1, 8}, {3, 6, 4},
                          {4, 3, 2}, {4, 8, 6}, {5, 0, 9}, {6, 4, 5}, {7, 2, 6}, {7, 6, 1}, {8, 8, 3}};
  for (const auto& g : given)
    p.elements.push_back(block({grid.x + g[1] * 40, grid.y + g[0] * 40, 40, 40},
                               {line(std::to_string(g[2]), style(Family::Serif, 28, rgb(40, 40, 40)))}));
  // A radius of 13, half the height, gives the strip round ends. It comes before the glass, whose
  // lower part overlaps it.
  p.elements.push_back(rect({540, 690, 120, 26}, solid(rgb(70, 70, 70), 0.5), {}, 13));
  p.elements.push_back(icon("ui-glass", {520, 470, 160, 240}, rgb(236, 236, 236), 0.9));
  // This band takes the top 200 pixels, clear of the newspaper, whose highest corner is at 226.
  p.elements.push_back(rect({0, 0, 678, 200}, solid(rgb(250, 250, 250), 0.85)));
  p.elements.push_back(block({24, 16, 630, 170},
                             {line("SUDOKU in compagnia", style(Family::Heavy, 54, kHouseDarkBlue, true)),
                              line("fino a 9 giocatori!", style(Family::Sans, 46, kHouseRed, true, true))}));
  return p;
}

Picture menuCardBet() {
  Picture p{shell::pictures::kMenuCardBet, 678, 788, rgb(238, 226, 206), {}};
  p.elements.push_back(rect({0, 0, 678, 788}, gradient(rgb(250, 242, 228), rgb(196, 170, 140))));
  p.elements.push_back(block({24, 20, 630, 200},
                             {line("DEVUVIZE RE RO!", style(Family::Heavy, 60, rgb(150, 10, 20), true)),
                              line("Per vincere devi sbagliare!", style(Family::Sans, 40, plain::Black, true, true),
                                   HAlign::Centre, 12)}));
  // The red toy figure holding its head, on the table.
  p.elements.push_back(ellipse({170, 690, 340, 60}, solid(rgb(90, 60, 40), 0.35)));
  // The figure's box ends at 720, within the ellipse's 690 to 750, so that it stands on its
  // shadow.
  p.elements.push_back(icon("ui-facepalm", {130, 240, 420, 480}, rgb(200, 20, 30)));
  return p;
}

Picture menuMemory() {
  Picture p{shell::pictures::kMenuMemory, 678, 788, rgb(104, 36, 150), {}};
  p.elements.push_back(rect({0, 0, 678, 788}, gradient(rgb(132, 60, 184), rgb(70, 16, 110))));
  p.elements.push_back(
      block({24, 24, 630, 150},
            {line("MEMO CARTE", style(Family::Heavy, 78, plain::White, true)),
             line("il gioco della memoria", style(Family::Sans, 36, rgb(255, 214, 250), false, true))}));
  // The three boards hold 24, 36 and 48 cards, the same sizes as the three memory posters.
  numberedBoard(p, {40, 200, 290, 260}, 4, 6, rgb(30, 30, 60), rgb(255, 230, 120), plain::Black);
  numberedBoard(p, {350, 200, 290, 260}, 6, 6, rgb(30, 30, 60), rgb(150, 220, 255), plain::Black);
  numberedBoard(p, {140, 490, 400, 270}, 6, 8, rgb(30, 30, 60), rgb(255, 170, 220), plain::Black);
  return p;
}

// --- the sub-menus' game posters -------------------------------------------

struct PosterSpec {
  const char* id;
  int width;
  const char* title;
  Colour top, bottom;  // the family's gradient
  const char* window;  // the game's window; null: a drawn board of 48 cards
  const char* via = nullptr;  // a button that opens it, when it opens only that way
};

// Margins are fixed and the boxes take what the width leaves, so posters of 1145 and 1146 share
// one layout. The height is 1296 for each of them.
Picture poster(const PosterSpec& s) {
  Picture p{s.id, s.width, 1296, s.top, {}};
  const double w = s.width;
  // Elements are listed from back to front: this gradient covers the whole poster and has to stay
  // first.
  p.elements.push_back(rect({0, 0, w, 1296}, gradient(s.top, s.bottom)));
  // The banner of the maker's game series.
  p.elements.push_back(rect({40, 34, w - 80, 190}, solid(plain::White, 0.92), Stroke{kHouseDarkBlue, 4}, 24));
  p.elements.push_back(icon("ui-monitor", {66, 52, 150, 150}, kHouseDarkBlue));
  p.elements.push_back(icon("ui-laptop", {206, 82, 130, 120}, kHouseDarkBlue));
  // The text starts at 356, to the right of the laptop icon, which ends at 336.
  p.elements.push_back(block({356, 46, w - 420, 166},
                             {line(kMakerName, style(Family::Heavy, 62, kHouseDarkBlue, true), HAlign::Left),
                              line("serie giochi per PC", style(Family::Sans, 44, kHouseRed, true, true), HAlign::Left)}));
  // The framed plaque with the game's title.
  p.elements.push_back(rect({112, 276, w - 224, 200}, solid(rgb(60, 30, 10), 0.35), {}, 18));
  // The same size as the dark rectangle before it but 12 further left and 14 higher, which leaves
  // that one showing as a shadow at the lower right.
  p.elements.push_back(rect({100, 262, w - 224, 200}, gradient(rgb(255, 250, 232), rgb(238, 222, 180)),
                            Stroke{kHouseGold, 12}, 18));
  // Inset by 20 on each side of the plaque, hence the width of w - 264 against w - 224.
  p.elements.push_back(frame({120, 282, w - 264, 160}, rgb(150, 110, 30), 3, 10));
  p.elements.push_back(
      block({140, 290, w - 304, 144}, {line(s.title, style(Family::Heavy, 104, rgb(120, 16, 24), true))}));
  // The game's window as it shows when it opens.
  const Box screen{70, 530, w - 140, 700};
  p.elements.push_back(rect({screen.x + 10, screen.y + 12, screen.w, screen.h}, solid(plain::Black, 0.35)));
  p.elements.push_back(rect(screen, solid(rgb(30, 30, 36)), Stroke{rgb(20, 20, 20), 10}));
  // The inset of 12 keeps the contents off the screen's border, which is 10 wide.
  const Box inner{screen.x + 12, screen.y + 12, screen.w - 24, screen.h - 24};
  if (s.window) {
    p.elements.push_back(WindowShot{s.window, inner, s.via ? s.via : ""});
  } else {
    // Six rows of eight make the 48 cards of the one poster whose window is null.
    numberedBoard(p, inner, 6, 8, rgb(0, 0, 0), rgb(255, 0, 255), plain::White);
  }
  return p;
}

// --- the review band ----------------------------------------------------------

Picture reviewBand() {
  Picture p{shell::pictures::kReviewBand, 530, 78, rgb(236, 243, 255), {}};
  p.elements.push_back(frame({1, 1, 528, 76}, rgb(150, 170, 210), 1));
  const TextStyle s = style(Family::Sans, 14, kHouseDarkBlue, true);
  p.elements.push_back(block({10, 3, 440, 72},
                             {line("Grazie! Tutti i giochi di questa pagina sono gratuiti.", s, HAlign::Left),
                              line("In cambio ti chiediamo soltanto una cosa:", s, HAlign::Left),
                              line("una recensione positiva a cinque stelle", s, HAlign::Left),
                              line("per farli conoscere ad altri giocatori.", s, HAlign::Left)}));
  // Written 330.0 because an int worked out at run time may not be narrowed to double inside
  // braces. The stars are 14 wide at steps of 16, so they run from 330 to 408.
  for (int i = 0; i < 5; ++i) p.elements.push_back(icon("ui-star", {330.0 + i * 16, 43, 14, 14}, kHouseGold));
  // A radius of 33, half the side of 66, turns the square into a disc; the portrait sits 6 inside
  // it.
  p.elements.push_back(rect({454, 6, 66, 66}, solid(rgb(200, 214, 240)), Stroke{kHouseDarkBlue, 2}, 33));
  p.elements.push_back(icon("ui-portrait", {460, 12, 54, 54}, kHouseDarkBlue));
  return p;
}

}  // namespace

// Adds one picture for each id in shell/pictures.h, so a new id there needs an entry here too.
void addShellPictures(::pictures::Catalogue& c) {
  c.add(provinceMap());
  c.add(menuWords());
  c.add(menuSudoku());
  c.add(menuCardBet());
  c.add(menuMemory());
  // Gradient colours in pairs, the top one first. Games of one family share a pair: words, numbers
  // and letters use yellow to olive, and the three memory games magenta to deep magenta.
  const Colour yellow = rgb(255, 236, 96), olive = rgb(128, 128, 24);
  const Colour lightBlue = rgb(206, 234, 255), blue = rgb(120, 178, 236);
  const Colour magenta = rgb(255, 128, 236), deepMagenta = rgb(176, 0, 150);
  const Colour crimson = rgb(236, 46, 76), deepCrimson = rgb(128, 0, 28);
  // Only the sudoku fills in via: its window is Form56, reached through the button Command1 of
  // Form55.
  const PosterSpec posters[] = {
      {shell::pictures::kPosterWords, 1145, "PAROLE", yellow, olive, "Form78"},
      {shell::pictures::kPosterNumbers, 1145, "NUMERI", yellow, olive, "Form68"},
      {shell::pictures::kPosterLetters, 1145, "LETTERE", yellow, olive, "Form66"},
      // The board opens once its generator has a solution.
      {shell::pictures::kPosterSudoku, 1146, "SUDOKU da competizione", lightBlue, blue, "Form56", "Form55.Command1"},
      {shell::pictures::kPosterMemo24, 1145, "MEMO CARTE 24", magenta, deepMagenta, "Form2"},
      {shell::pictures::kPosterMemo36, 1145, "MEMO CARTE 36", magenta, deepMagenta, "Form6"},
      {shell::pictures::kPosterMemo48, 1145, "MEMO CARTE 48", magenta, deepMagenta, nullptr},
      {shell::pictures::kPosterCardBet, 1145, "SPERIAMO DI NO", crimson, deepCrimson, "Form52"},
  };
  for (const PosterSpec& s : posters) c.add(poster(s));
  c.add(reviewBand());
}

}  // namespace shell
