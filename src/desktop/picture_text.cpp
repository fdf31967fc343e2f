// The text blocks of pictures: paragraphs of styled spans laid out at 96
// dots per inch, wrapped in their box and, when asked, shrunk to fit it.
#include "desktop/picture_text.h"

#include <QList>
#include <QTextLayout>
#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "desktop/colours.h"
#include "desktop/fonts.h"

namespace desktop {

namespace {

using namespace pictures;

// The layout device for picture text: 96 dots per inch, whatever the screen.
QPaintDevice& textDevice() {
  static QImage device = [] {
    QImage img(1, 1, QImage::Format_ARGB32_Premultiplied);
    img.setDotsPerMeterX(3780);  // 96 dpi
    img.setDotsPerMeterY(3780);
    return img;
  }();
  return device;
}

// A text block laid out with its fonts at their own sizes.
struct BlockLayout {
  std::vector<std::unique_ptr<QTextLayout>> paragraphs;
  double height = 0;
  double widest = 0;
};

Qt::Alignment qtAlign(HAlign a) {
  switch (a) {
    case HAlign::Centre: return Qt::AlignHCenter;
    case HAlign::Right: return Qt::AlignRight;
    case HAlign::Left: break;
  }
  return Qt::AlignLeft;
}

// Lines are width long: a block shrunk to fit is laid out on longer lines
// and drawn scaled down, so that its fonts are loaded at one size only.
BlockLayout layoutBlock(const TextBlock& block, double width) {
  BlockLayout out;
  double y = 0;
  for (const Paragraph& para : block.paragraphs) {
    y += para.spaceBefore;
    QString text;
    QList<QTextLayout::FormatRange> formats;
    std::vector<std::pair<int, double>> sizes;  // start of each span, its size
    for (const Span& s : para.spans) {
      QString chunk = QString::fromStdString(s.text);
      chunk.replace(QLatin1Char('\n'), QChar::LineSeparator);
      QTextLayout::FormatRange fr;
      fr.start = static_cast<int>(text.size());
      fr.length = static_cast<int>(chunk.size());
      fr.format.setFont(qtFont(s.style));
      fr.format.setForeground(qColour(s.style.colour));
      formats.append(fr);
      sizes.emplace_back(fr.start, s.style.size);
      text += chunk;
    }
    const QFont base = para.spans.empty() ? qtFont(TextStyle{}) : qtFont(para.spans.front().style);
    auto layout = std::make_unique<QTextLayout>(text, base, &textDevice());
    layout->setFormats(formats);
    QTextOption option(qtAlign(para.align));
    option.setWrapMode(QTextOption::WordWrap);
    layout->setTextOption(option);
    layout->beginLayout();
    double emptyLine = para.spans.empty() ? TextStyle{}.size : para.spans.front().style.size;
    bool anyLine = false;
    while (true) {
      QTextLine line = layout->createLine();
      if (!line.isValid()) break;
      anyLine = true;
      line.setLineWidth(width);
      // The line is as tall as its largest letters allow, the natural line
      // centred in it.
      double largest = 0;
      const int from = line.textStart(), to = from + std::max(1, line.textLength());
      for (std::size_t i = 0; i < sizes.size(); ++i) {
        const int start = sizes[i].first;
        const int end = i + 1 < sizes.size() ? sizes[i + 1].first : static_cast<int>(text.size());
        if (start < to && end > from) largest = std::max(largest, sizes[i].second);
      }
      if (largest <= 0) largest = emptyLine;
      const double lineHeight = std::max(line.height(), para.lineHeight * largest);
      line.setPosition(QPointF(0, y + (lineHeight - line.height()) / 2));
      out.widest = std::max(out.widest, line.naturalTextWidth());
      y += lineHeight;
    }
    layout->endLayout();
    if (!anyLine || text.isEmpty()) y += anyLine ? 0 : para.lineHeight * emptyLine;
    out.paragraphs.push_back(std::move(layout));
  }
  out.height = y;
  return out;
}

}  // namespace

void paintText(QPainter& p, const TextBlock& block) {
  if (block.box.w <= 0 || block.paragraphs.empty()) return;
  const auto fits = [&](const BlockLayout& l, double scale) {
    return l.height * scale <= block.box.h + 0.5 && l.widest * scale <= block.box.w + 0.5;
  };
  double scale = 1.0;
  BlockLayout layout = layoutBlock(block, block.box.w);
  if (block.shrinkToFit && !fits(layout, 1.0)) {
    // Scaled down evenly: the largest scale at which the text fits.
    double lo = 0.05, hi = 1.0;
    BlockLayout best = layoutBlock(block, block.box.w / lo);
    for (int i = 0; i < 12; ++i) {
      const double mid = (lo + hi) / 2;
      BlockLayout l = layoutBlock(block, block.box.w / mid);
      if (fits(l, mid)) {
        lo = mid;
        best = std::move(l);
      } else {
        hi = mid;
      }
    }
    layout = std::move(best);
    scale = lo;
  }
  double top = block.box.y;
  switch (block.valign) {
    case VAlign::Middle: top += (block.box.h - layout.height * scale) / 2; break;
    case VAlign::Bottom: top += block.box.h - layout.height * scale; break;
    case VAlign::Top: break;
  }
  p.save();
  p.translate(block.box.x, top);
  p.scale(scale, scale);
  for (const auto& l : layout.paragraphs) l->draw(&p, QPointF(0, 0));
  p.restore();
}

}  // namespace desktop
