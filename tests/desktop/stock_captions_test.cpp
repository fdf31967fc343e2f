// The labels of the stock tools hold their captions whole: a label with
// room for one line only must set its caption on that line, in the face
// that stands for its font, at 15 twips per pixel.
#include <gtest/gtest.h>

#include <QFontMetricsF>
#include <cmath>
#include <string>

#include "desktop/fonts.h"
#include "forms/clock.h"
#include "forms/run.h"
#include "windows.h"

namespace {

TEST(StockCaptions, EveryOneLineLabelShowsItsCaptionWhole) {
  forms::Registry registry;
  girolandia::registerAllWindows(registry);
  int checked = 0;
  for (const char* window : {"Form39", "Form40", "Form41", "Form72"}) {
    forms::VirtualClock clock;
    forms::RunServices s;
    s.clock = &clock;
    s.dataDir = ::testing::TempDir();
    forms::Run run(registry, std::move(s));
    for (const auto& c : run.form(window).design().controls()) {
      if (c.kind != forms::Kind::Label || c.props.caption.empty()) continue;
      const QFontMetricsF metrics(desktop::qtFont(c.props.font));
      const double edge = c.props.borderStyle != 0 ? 4 : 0;
      const double width = std::round(c.props.width / 15) - edge;
      const double height = std::round(c.props.height / 15) - edge;
      if (height >= 2 * metrics.lineSpacing()) continue;
      ++checked;
      const std::string where = std::string(window) + "." + c.name + (c.index ? "(" + std::to_string(*c.index) + ")" : "");
      EXPECT_LE(metrics.horizontalAdvance(QString::fromStdString(c.props.caption)), width)
          << where << " \"" << c.props.caption << "\"";
    }
  }
  EXPECT_GT(checked, 60);
}

}  // namespace
