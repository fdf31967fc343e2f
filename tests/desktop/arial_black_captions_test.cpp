// Captions set in Arial Black are short, heavy and tight in their controls:
// each must show whole on one line in the face that stands for it, at 15
// twips per pixel.
#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>
#include <cmath>
#include <string>
#include <vector>

#include "all_windows.h"
#include "design_controls.h"
#include "desktop/fonts.h"
#include "forms/clock.h"
#include "forms/run.h"
#include "forms/text.h"
#include "program_run.h"

namespace {

struct Caption {
  std::string where;
  forms::Kind kind;
  forms::Props props;  // the control's design values, the caption as it is shown
};

bool inArialBlack(const forms::Props& p) { return forms::equalsIgnoreCase(p.font.name, "Arial Black"); }

// Pixels the host leaves a caption: a frame sets it 10 px in and clips it
// 4 px short of its right edge; a label's border takes 2 px a side.
double roomFor(forms::Kind kind, const forms::Props& p) {
  const double width = std::round(p.width / 15);
  if (kind == forms::Kind::Frame) return width - 14;
  return p.borderStyle != 0 ? width - 4 : width;
}

// Whole, and on one line: a label would wrap a caption too wide for it.
void expectFits(const Caption& c) {
  const QFont font = desktop::qtFont(c.props.font);
  const QString text = QString::fromStdString(c.props.caption);
  const double room = roomFor(c.kind, c.props);
  EXPECT_LE(QFontMetricsF(font).horizontalAdvance(text), room) << c.where << " \"" << c.props.caption << "\"";
  EXPECT_LE(QFontMetrics(font).horizontalAdvance(text), room) << c.where << " \"" << c.props.caption << "\"";
}

std::vector<Caption> designCaptions() {
  std::vector<Caption> out;
  desktop_tests::forEachDesignControl([&](const std::string& where, const auto& c, const auto&) {
    if (inArialBlack(c.props) && !c.props.caption.empty()) out.push_back({where, c.kind, c.props});
  });
  return out;
}

}  // namespace

TEST(ArialBlackCaptions, TheFaceStandingForItIsAHeavyOne) {
  forms::Font arialBlack;
  arialBlack.name = "Arial Black";
  arialBlack.size = 9.75;
  const QFontInfo shown(desktop::qtFont(arialBlack));
  EXPECT_EQ(shown.family().toStdString(), "Inter");
  EXPECT_GE(shown.weight(), static_cast<int>(QFont::Black));
}

TEST(ArialBlackCaptions, EveryDesignCaptionShowsWholeInItsControl) {
  const std::vector<Caption> captions = designCaptions();
  // The give-up frames of TOTIP, the card bet's titles and panels, the
  // symbol hunt's trial scores and total at least.
  EXPECT_GE(captions.size(), 20u);
  for (const Caption& c : captions) expectFits(c);
}

TEST(ArialBlackCaptions, TheCaptionsWrittenAtRunTimeFit) {
  testing_program::ProgramRun program;
  forms::Run& run = *program.run;
  const auto caption = [&](const char* window, const char* control) {
    for (const auto& c : run.form(window).design().controls())
      if (c.name == control && !c.index && inArialBlack(c.props))
        return Caption{std::string(window) + "." + control, c.kind, c.props};
    ADD_FAILURE() << window << "." << control << " is not in Arial Black";
    return Caption{};
  };
  // Every trial score, every total of twelve trials, and the card bet lost
  // to nothing.
  Caption trial = caption("Form4", "Label14"), total = caption("Form4", "Label2");
  for (int score = 0; score <= 500; ++score) {
    trial.props.caption = std::to_string(score);
    expectFits(trial);
  }
  for (int sum = 0; sum <= 6000; ++sum) {
    total.props.caption = std::to_string(sum);
    expectFits(total);
  }
  Caption lost = caption("Form52", "Label30");
  lost.props.caption = "NULLA";
  expectFits(lost);
}
