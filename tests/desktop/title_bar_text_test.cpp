// System colour 9 stands behind white text (the roulette's last number and
// spin count) and black text (the FTSE diary's panels): both must read on
// it as the host paints them.
#include <gtest/gtest.h>

#include <QColor>
#include <QImage>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "host_fixture.h"

using desktop_tests::HostFixture;

namespace {

// Relative luminance by the WCAG formula, 0 for black to 1 for white. Each channel is scaled to
// 0..1 and its sRGB curve undone before weighting, since the stored values are not linear in
// light; the weights add up to 1.
double luminance(const QColor& c) {
  const auto channel = [](int v) {
    const double s = v / 255.0;
    return s <= 0.03928 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

// WCAG contrast ratio, the same whichever colour comes first. It runs from 1 for equal colours to
// 21 for white on black: (1 + 0.05) / (0 + 0.05).
double contrast(const QColor& a, const QColor& b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The ground is the label's inner corner; the text, the pixel inside that
// stands out from it most.
double textContrast(HostFixture& fx, const std::string& window, const forms::Control& label) {
  // Brings the views up to date with the run first, or the image could show the label as it was
  // before the last clicks.
  fx.host->sync();
  const QImage img = fx.view(window).renderClient();
  const double dpr = img.devicePixelRatio();
  const forms::Rect r = label.absoluteRect();
  // Twips to device pixels, 15 twips to a pixel before scaling. Rounding goes inwards and three
  // more pixels come off each side, to keep the border out of the measure: at ratio 1 a left of
  // 100 twips gives 7 + 3 = 10.
  const int left = static_cast<int>(std::ceil(r.left / 15 * dpr)) + 3;
  const int top = static_cast<int>(std::ceil(r.top / 15 * dpr)) + 3;
  const int right = static_cast<int>((r.left + r.width) / 15 * dpr) - 3;
  const int bottom = static_cast<int>((r.top + r.height) / 15 * dpr) - 3;
  const QColor ground(img.pixel(left, top));
  // 1 is the lowest contrast there is, so a label with no text, or too small to scan, fails the
  // 4.5 limit.
  double best = 1;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) best = std::max(best, contrast(ground, QColor(img.pixel(x, y))));
  return best;
}

}  // namespace

TEST(TitleBarText, WhiteAndBlackTextBothReadOnIt) {
  HostFixture fx;
  fx.dataDir = std::filesystem::path(::testing::TempDir()) / "title-bar-text-drive";
  fx.program();
  fx.make().start();

  fx.host->open("Form82");
  forms::Form& roulette = fx.form("Form82");
  for (const char* key : {"Command12", "Command38", "Command15"}) fx.host->click(roulette.control(key));
  // The captions are pinned before measuring, so that a changed spin is reported as such and not
  // as poor contrast.
  ASSERT_EQ(roulette.control("Label9", 0).caption(), "10");
  ASSERT_EQ(roulette.control("Label9", 1).caption(), "3");
  EXPECT_GE(textContrast(fx, "Form82", roulette.control("Label9", 0)), 4.5) << "last number";
  EXPECT_GE(textContrast(fx, "Form82", roulette.control("Label9", 1)), 4.5) << "spin count";

  fx.host->open("Form72");
  forms::Form& ftse = fx.form("Form72");
  for (const auto& [name, index] : {std::pair{"Label37", 0}, std::pair{"Label37", 21}, std::pair{"Label37", 17}}) {
    const forms::Control& label = ftse.control(name, index);
    // Makes sure the label still stands on the system colour under test; on another ground the
    // contrast would prove nothing about it.
    ASSERT_EQ(label.backColor(), forms::sys::TitleBarText) << name << index;
    EXPECT_GE(textContrast(fx, "Form72", label), 4.5) << label.caption();
  }
}
