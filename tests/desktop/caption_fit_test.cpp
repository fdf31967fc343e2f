// Every caption of every window shows whole in its control, in the face that
// stands for its font: a label's as the surface sets it inside its border,
// a button's centred in the button's contents box. Each is drawn as the
// host draws it, unclipped, and no pixel of its glyphs may fall outside the
// box the host clips it to. The design captions are all checked; readouts
// that code writes numbers or words into are checked with their widest values.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <cstdlib>
#include <limits>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "all_windows.h"
#include "design_controls.h"
#include "desktop/colours.h"
#include "desktop/control_paint.h"
#include "desktop/fonts.h"
#include "desktop/geometry.h"
#include "forms/clock.h"
#include "forms/run.h"
#include "host_fixture.h"
#include "roulette_keys.h"

namespace {

// A pixel at least half covered is part of a glyph; a fainter one is the
// edge's smoothing.
constexpr int kInk = 128;
constexpr int kMargin = 48;

struct Control {
  std::string where;  // "Form82.Label9(0)"
  forms::Kind kind;
  forms::Props props;
  QRect box;  // on its container's surface, in pixels, as the host places it
};

// The box a caption is clipped to, placed at (kMargin, kMargin).
QRect clipBox(const Control& c) {
  if (c.kind == forms::Kind::Label) {
    const QRect r(QPoint(kMargin, kMargin), c.box.size());
    return c.props.borderStyle != 0 ? r.adjusted(2, 2, -2, -2) : r;
  }
  QStyleOptionButton option;
  option.rect = QRect(QPoint(kMargin, kMargin), c.box.size());
  return QApplication::style()->subElementRect(QStyle::SE_PushButtonContents, &option, nullptr);
}

// A caption drawn unclipped as the host sets it in its control, or plain
// from the top of the box, on a device of that pixel ratio; inner is the
// box the host clips it to, in the image's device pixels.
struct Drawn {
  QImage img;
  QRect inner;
};

Drawn drawn(const Control& c, const QString& text, double dpr, bool plain = false) {
  const QFont font = desktop::qtFont(c.props.font);
  const QRect inner = clipBox(c);
  // A label's caption where the host sets it; a button's centred, wrapped.
  desktop::CaptionPlace place{QRectF(inner), static_cast<int>(Qt::AlignCenter | Qt::TextWordWrap)};
  if (c.kind == forms::Kind::Label) {
    place = desktop::labelCaptionPlace(font, c.props.alignment, text, inner, dpr);
    if (plain) place.box = QRectF(inner);
  }
  // Room for wrapped lines that run out of the box; one line stays within
  // a line of it.
  const int lines = (place.flags & Qt::TextWordWrap) != 0 ? 4 : 1;
  const int spare = lines * static_cast<int>(QFontMetricsF(font).height());
  const QSize size(inner.width() + 2 * kMargin + 2 * spare, inner.height() + 2 * kMargin + spare);
  const QRectF in = QRectF(inner.translated(spare, 0));
  Drawn d{QImage((QSizeF(size) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied),
          QRect(QPoint(qRound(in.left() * dpr), qRound(in.top() * dpr)),
                QPoint(qRound(in.right() * dpr) - 1, qRound(in.bottom() * dpr) - 1))};
  d.img.setDevicePixelRatio(dpr);
  d.img.fill(Qt::transparent);
  QPainter p(&d.img);
  p.translate(spare, 0);
  p.setFont(font);
  p.setPen(Qt::black);
  p.drawText(place.box, place.flags | Qt::TextDontClip, text);
  return d;
}

// The first and last rows of the image holding a pixel at least that opaque.
std::pair<int, int> inkRows(const QImage& img, int opaque = kInk) {
  int top = -1, bottom = -1;
  for (int y = 0; y < img.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(img.constScanLine(y));
    for (int x = 0; x < img.width(); ++x)
      if (qAlpha(line[x]) >= opaque) {
        if (top < 0) top = y;
        bottom = y;
        break;
      }
  }
  return {top, bottom};
}

// How far, in device pixels, the caption's glyphs reach past each side of
// its box; empty when they stay inside.
std::string cutOf(const Control& c, const QString& text, double dpr = 1) {
  const Drawn d = drawn(c, text, dpr);
  const QRect& in = d.inner;
  int left = 0, right = 0, top = 0, bottom = 0;
  for (int y = 0; y < d.img.height(); ++y) {
    const QRgb* line = reinterpret_cast<const QRgb*>(d.img.constScanLine(y));
    for (int x = 0; x < d.img.width(); ++x) {
      if (qAlpha(line[x]) < kInk || in.contains(x, y)) continue;
      if (y < in.top()) top = std::max(top, in.top() - y);
      if (y > in.bottom()) bottom = std::max(bottom, y - in.bottom());
      if (x < in.left()) left = std::max(left, in.left() - x);
      if (x > in.right()) right = std::max(right, x - in.right());
    }
  }
  if (left + right + top + bottom == 0) return {};
  return "cut by " + std::to_string(left) + " left, " + std::to_string(right) + " right, " + std::to_string(top) +
         " top, " + std::to_string(bottom) + " bottom px in " + std::to_string(in.width()) + " x " +
         std::to_string(in.height());
}

// Where a caption's glyphs stand, in device pixels: their rows as the host
// sets them, the first row as a plain top-aligned label would set them, and
// the rows of the box they are clipped to. Alike boxes are drawn once.
struct Standing {
  int top, bottom;  // rows with a pixel at least half covered
  int last;         // the last row with any ink
  int plainTop;
  int innerTop, innerBottom;
  // How far below a plain label's the caption is set: the same for every
  // caption that shares its baseline.
  int offset() const { return top - plainTop; }
};

const Standing& standing(const Control& c, const QString& text, double dpr) {
  static std::map<std::tuple<int, int, std::string, double, int, int, QString, double>, Standing> seen;
  const QRect in = clipBox(c);
  const auto key = std::make_tuple(in.width(), in.height(), c.props.font.name, c.props.font.size, c.props.font.weight,
                                   static_cast<int>(c.props.alignment), text, dpr);
  auto it = seen.find(key);
  if (it == seen.end()) {
    const Drawn d = drawn(c, text, dpr);
    const auto [top, bottom] = inkRows(d.img);
    it = seen.emplace(key, Standing{top, bottom, inkRows(d.img, 1).second, inkRows(drawn(c, text, dpr, true).img).first,
                                    d.inner.top(), d.inner.bottom()})
             .first;
  }
  return it->second;
}

// The labels and buttons of every window, with their design values.
const std::vector<Control>& allControls() {
  static const std::vector<Control> controls = [] {
    std::vector<Control> out;
    desktop_tests::forEachDesignControl([&](const std::string& where, const auto& c, const auto& specs) {
      if (c.kind != forms::Kind::Label && c.kind != forms::Kind::CommandButton) return;
      // A bordered picture box sets its contents inside its edge.
      double inset = 0;
      if (c.containerPos >= 0) {
        const auto& box = specs.at(static_cast<std::size_t>(c.containerPos));
        if (box.kind == forms::Kind::PictureBox && box.props.borderStyle != 0) inset = 30;
      }
      out.push_back({where, c.kind, c.props,
                     desktop::pxRect(c.props.left + inset, c.props.top + inset, c.props.width, c.props.height)});
    });
    return out;
  }();
  return controls;
}

const Control* find(const std::string& where) {
  for (const Control& c : allControls())
    if (c.where == where) return &c;
  return nullptr;
}

// Like controls are drawn alike: each size, face and text is measured once.
struct Measured {
  std::map<std::tuple<forms::Kind, int, int, int, int, std::string, double, int, bool, int, std::string>, std::string>
      cuts;
  const std::string& cut(const Control& c, const std::string& text) {
    const QRect in = clipBox(c);
    const auto key = std::make_tuple(c.kind, in.width(), in.height(), c.box.width(), c.box.height(), c.props.font.name,
                                     c.props.font.size, c.props.font.weight, c.props.font.italic,
                                     static_cast<int>(c.props.alignment), text);
    auto it = cuts.find(key);
    if (it == cuts.end()) it = cuts.emplace(key, cutOf(c, desktop::displayText(text))).first;
    return it->second;
  }
};

}  // namespace

TEST(CaptionFit, EveryDesignCaptionShowsWholeInItsControl) {
  Measured measured;
  int checked = 0;
  for (const Control& c : allControls()) {
    if (c.props.caption.empty()) continue;
    ++checked;
    EXPECT_EQ(measured.cut(c, c.props.caption), "") << c.where << " \"" << c.props.caption << "\"";
  }
  EXPECT_GT(checked, 1400);
}

namespace {

struct Readout {
  std::string window, control;
  int first, last;  // the elements of the array; -1: no array
  std::vector<std::string> values;
};

std::vector<std::string> numbers(int from, int to) {
  std::vector<std::string> out;
  for (int v = from; v <= to; ++v) out.push_back(std::to_string(v));
  return out;
}

// The widest of many values, by their advance in the readout's face; all
// of them when they are few.
std::vector<std::string> widest(const Control& c, std::vector<std::string> values) {
  constexpr std::size_t kFew = 100;
  if (values.size() <= kFew) return values;
  const QFontMetricsF fm(desktop::qtFont(c.props.font));
  std::vector<std::pair<double, std::string>> by;
  for (auto& v : values) by.emplace_back(fm.horizontalAdvance(QString::fromStdString(v)), std::move(v));
  std::sort(by.begin(), by.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
  std::vector<std::string> out;
  for (std::size_t i = 0; i < 10; ++i) out.push_back(by[i].second);
  return out;
}

}  // namespace

TEST(CaptionFit, EveryReadoutShowsItsWidestValueWhole) {
  const std::vector<Readout> readouts = {
      // The roulette: the last number, the spin count up to a full record,
      // the history grids' cells, the rankings' cells, the indicators.
      {"Form82", "Label9", 0, 0, numbers(0, 36)},
      {"Form82", "Label9", 1, 1, numbers(0, 11000)},
      {"Form82", "Label1", 1, 8, numbers(0, 36)},
      {"Form82", "Label2", 1, 15, numbers(0, 36)},
      {"Form82", "Label3", 1, 24, numbers(0, 36)},
      {"Form82", "Label4", 1, 35, numbers(0, 36)},
      {"Form82", "Label5", 1, 48, numbers(0, 36)},
      {"Form82", "Label6", 1, 63, numbers(0, 36)},
      {"Form82", "Label7", 1, 80, numbers(0, 36)},
      {"Form82", "Label10", 1, 12, numbers(0, 36)},
      {"Form82", "Label11", 0, 0, {"Rosso", "Nero", "0"}},
      {"Form82", "Label11", 1, 1, {"Pari", "Disp.", "0"}},
      {"Form82", "Label11", 2, 2, {"1-18", "19-36", "0"}},
      {"Form82", "Label11", 3, 3, {"1-12", "13-24", "25-36", "0"}},
      {"Form82", "Label11", 4, 4, {"1A", "2A", "3A", "0"}},
      // The symbol hunt's trial scores and their total over twelve trials.
      {"Form4", "Label3", -1, -1, numbers(0, 500)},
      {"Form4", "Label14", -1, -1, numbers(0, 500)},
      {"Form4", "Label2", -1, -1, numbers(0, 6000)},
      // The sudoku board's cells, score, points of a placement (up to the
      // 20 peers of a cell) and hint count; the generator's cells. The score
      // is held in 16 bits, but the design's box, in Arial's own widths,
      // holds five figures: a score below -9999, after some 500 wrong
      // placements, is as much too wide for it as for the design's face.
      {"Form56", "Label1", -1, -1, numbers(1, 9)},
      {"Form56", "Label81", -1, -1, numbers(1, 9)},
      {"Form56", "Label83", -1, -1, numbers(-9999, 32767)},
      {"Form56", "Label109", -1, -1, numbers(1, 20)},
      {"Form56", "Label122", -1, -1, numbers(0, 81)},
      {"Form55", "Label1", 1, 81, numbers(1, 9)},
      // The countdowns of the letter game and of ZIRUVU DURIZ, and the four
      // digits of ZIRUVU DURIZ's expression.
      {"Form66", "Label122", -1, -1, numbers(0, 30)},
      {"Form68", "Label7", -1, -1, numbers(0, 20)},
      {"Form68", "Label1", -1, -1, numbers(0, 9)},
      {"Form68", "Label3", -1, -1, numbers(0, 9)},
      {"Form68", "Label4", -1, -1, numbers(0, 9)},
      {"Form68", "Label5", -1, -1, numbers(0, 9)},
      // CARPE DIEM's plays: SuperEnalotto and its star, WIN FOR LIFE, the
      // wheel's name and the LOTTO numbers, the TOTOCALCIO and TOTIP signs.
      {"Form58", "Label1", 1, 12, numbers(1, 90)},
      {"Form58", "Label2", -1, -1, numbers(1, 90)},
      {"Form58", "Label8", 1, 10, numbers(1, 20)},
      {"Form58", "Label4", 0, 0,
       {"BARI", "CAGLIARI", "FIRENZE", "GENOVA", "MILANO", "NAPOLI", "PALERMO", "ROMA", "TORINO", "VENEZIA",
        "NAZIONALE"}},
      {"Form58", "Label4", 1, 29, numbers(1, 90)},
      {"Form58", "Label3", 1, 28, {"1", "X", "2"}},
      {"Form58", "Label3", 65, 88, {"1", "X", "2"}},
      // The FTSE diary's count of stored days and of the days that share a
      // forecast's best score, up to the file's 5000.
      {"Form72", "Label38", -1, -1, numbers(0, 5000)},
      {"Form72", "Label39", 5, 5, numbers(0, 5000)},
      // TOTIP's two horses, WIN FOR LIFE's ten numbers.
      {"Form5", "Label131", 13, 14, numbers(1, 16)},
      {"Form63", "Label4", 0, 9, numbers(1, 20)},
  };
  Measured measured;
  int checked = 0;
  for (const Readout& r : readouts) {
    for (int i = r.first; i <= r.last; ++i) {
      const std::string where = r.window + "." + r.control + (i >= 0 ? "(" + std::to_string(i) + ")" : "");
      const Control* c = find(where);
      if (c == nullptr) {
        ADD_FAILURE() << "no " << where;
        continue;
      }
      for (const std::string& v : widest(*c, r.values)) {
        ++checked;
        EXPECT_EQ(measured.cut(*c, v), "") << where << " \"" << v << "\"";
      }
    }
  }
  EXPECT_GT(checked, 500);
}

namespace {

// The pixel ratios of the desktops the program is shown on.
constexpr double kScales[] = {1.0, 1.5, 2.0};

std::string at(double dpr) { return " at " + QString::number(dpr).toStdString() + "x"; }

}  // namespace

// The letter game's boxes are a little shorter than their face's line, and
// a Q's tail grazes their foot: every letter still stands on the line the
// others stand on, its height whole, in each of the three boxes. (A W is
// wider than the box, in the design's face as in its stand-in.)
TEST(CaptionFit, EveryLetterOfTheLetterGameStandsOnOneBaseline) {
  for (const char* box : {"Form66.Label1(0)", "Form66.Label1(1)", "Form66.Label1(2)"}) {
    const Control* c = find(box);
    ASSERT_NE(c, nullptr) << box;
    for (double dpr : kScales) {
      const int line = standing(*c, QStringLiteral("A"), dpr).offset();
      for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const Standing& s = standing(*c, QString(QLatin1Char{letter}), dpr);
        const std::string what = std::string(box) + " \"" + letter + "\"" + at(dpr);
        EXPECT_GE(s.top, s.innerTop) << what;
        EXPECT_LE(s.bottom, s.innerBottom) << what;
        EXPECT_EQ(s.offset(), line) << what << ": off the baseline of A";
      }
    }
  }
}

// The stand-in for the roulette's serif sets its baseline below the foot of
// the last-number box: every number is lifted alike, whole, and no further
// than that takes, so that it stands as low as it can.
TEST(CaptionFit, TheRoulettesNumbersStandWholeOnOneBaseline) {
  const Control* c = find("Form82.Label9(0)");
  ASSERT_NE(c, nullptr);
  for (double dpr : kScales) {
    const int line = standing(*c, QStringLiteral("0"), dpr).offset();
    int gap = std::numeric_limits<int>::max();  // rows under the lowest glyph
    for (int n = 0; n <= 36; ++n) {
      const QString text = QString::number(n);
      const Standing& s = standing(*c, text, dpr);
      EXPECT_EQ(cutOf(*c, text, dpr), "") << n << at(dpr);
      EXPECT_EQ(s.offset(), line) << n << at(dpr) << ": off the baseline of 0";
      gap = std::min(gap, s.innerBottom - s.last);
    }
    EXPECT_LE(gap, 1) << at(dpr) << ": lifted further than the numbers need";
  }
}

// The roulette's last number as the window paints it after each key: its
// glyphs inside the border, near its foot.
TEST(CaptionFit, TheRoulettesLastNumberStandsWholeInItsWindow) {
  desktop_tests::HostFixture fx;
  fx.program();
  fx.make().start();
  fx.host->open("Form82");
  forms::Form& w = fx.form("Form82");
  const forms::Control& last = w.control("Label9", 0);
  const QRect inner = desktop::surfaceRect(last).adjusted(2, 2, -2, -2);
  const QColor ground = desktop::qColour(last.backColor());
  for (int n : {0, 7, 18, 36}) {
    fx.host->click(w.control(testing_roulette::kKeyOf[static_cast<std::size_t>(n)]));
    ASSERT_EQ(last.caption(), std::to_string(n));
    const QImage img = fx.view("Form82").renderClient();
    // Rows whose pixels stand out from the ground: the glyphs.
    int top = -1, bottom = -1;
    for (int y = inner.top(); y <= inner.bottom(); ++y)
      for (int x = inner.left(); x <= inner.right(); ++x)
        if (QColor(img.pixel(x, y)).lightness() > ground.lightness() + 64) {
          if (top < 0) top = y;
          bottom = y;
        }
    ASSERT_GE(top, 0) << n;
    const int above = top - inner.top(), below = inner.bottom() - bottom;
    EXPECT_GE(above, 1) << n;
    EXPECT_LE(below, 1) << n << ": " << above << " px above, " << below << " below";
  }
}
