// The lottery windows' frames carry their caption on one line, clipped at
// the frame's edge: each must show whole in the face that stands for it.
#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QFontMetricsF>
#include <cmath>
#include <string>

#include "desktop/fonts.h"
#include "forms/run.h"
#include "program_run.h"

namespace {

TEST(LotteryCaptions, EveryFrameCaptionShowsWhole) {
  testing_program::ProgramRun program;
  forms::Run& run = *program.run;
  int frames = 0;
  for (const char* window : {"Form7", "Form37", "Form58", "Form63"}) {
    for (const auto& c : run.form(window).design().controls()) {
      if (c.kind != forms::Kind::Frame || c.props.caption.empty()) continue;
      ++frames;
      // The host sets a frame's caption 10 px in and clips it 4 px short of its right edge.
      const double room = std::round(c.props.width / 15) - 14;
      const QFont font = desktop::qtFont(c.props.font);
      const QString text = QString::fromStdString(c.props.caption);
      EXPECT_LE(QFontMetricsF(font).horizontalAdvance(text), room) << window << "." << c.name;
      EXPECT_LE(QFontMetrics(font).horizontalAdvance(text), room) << window << "." << c.name;
    }
  }
  EXPECT_EQ(frames, 8 + 7);  // the give-up panel and the notice of Form7 among them
}

}  // namespace
