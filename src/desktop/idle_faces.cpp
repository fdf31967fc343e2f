// How a window paints its one-line boxes and combos that have no widget yet, as their widgets would show them.
#include "desktop/idle_faces.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLineEdit>
#include <QPainter>
#include <QRegion>
#include <QTextLayout>
#include <algorithm>
#include <utility>

#include "desktop/colours.h"
#include "desktop/control_paint.h"
#include "desktop/fonts.h"
#include "desktop/form_view_helpers.h"

namespace desktop {

using forms::Control;
using forms::Kind;
using forms::Prop;

namespace {

const BoxLine& boxLine(BoxLines& lines, const forms::Font& f, const std::string& runText) {
  BoxLineKey key{f, runText};
  if (const auto it = lines.find(key); it != lines.end()) return *it->second;
  // Texts that come and go (a box typed into, a counter) are laid out
  // again rather than kept for ever.
  constexpr std::size_t kKept = 4096;
  if (lines.size() >= kKept) lines.clear();
  QString text = QString::fromStdString(runText);
  // The editor shows control characters as blanks.
  for (QChar& ch : text)
    if ((ch.unicode() < 0x20 && ch.unicode() != 0x09) || ch == QChar::LineSeparator ||
        ch == QChar::ParagraphSeparator || ch == QChar::ObjectReplacementCharacter)
      ch = QLatin1Char(' ');
  auto line = std::make_unique<BoxLine>();
  const QFont font = qtFont(f);
  const QFontMetrics fm(font);
  QTextLayout layout(text, font);
  QTextOption option = layout.textOption();
  option.setTextDirection(Qt::LeftToRight);
  option.setFlags(QTextOption::IncludeTrailingSpaces);
  layout.setTextOption(option);
  layout.beginLayout();
  QTextLine l = layout.createLine();
  layout.endLayout();
  line->ascent = qRound(l.ascent()) - fm.ascent();
  line->height = std::max(fm.boundingRect(text).height(), fm.height());
  line->used = qRound(l.naturalTextWidth()) + 1;
  line->cursorEnd = qRound(l.cursorToX(static_cast<int>(text.size())));
  line->glyphs = layout.glyphRuns();
  return *lines.emplace(std::move(key), std::move(line)).first->second;
}

// What TextBoxEdit shows when it has no focus: its ground and edge, and the
// text with the cursor at its end, placed by the line edit's own rules.
void paintIdleBox(QPainter& p, const Control& c, const QRect& r, BoxLines& lines) {
  p.fillRect(r, qColour(c.backColor()));
  const bool bordered = c.borderStyle() != 0;
  if (bordered) paintSunkenEdge(p, r);
  if (c.text().empty()) return;
  const BoxLine& line = boxLine(lines, c.font(), c.text());
  const int edge = bordered ? 2 : 0;
  const QRect inner = r.adjusted(edge, edge, -edge, -edge);
  constexpr int kHorizontalMargin = 2;  // the line edit's own
  const QRect lineRect(inner.x() + kHorizontalMargin, inner.y() + (inner.height() - line.height + 1) / 2,
                       inner.width() - 2 * kHorizontalMargin, line.height);
  int scroll = 0;
  if (line.used <= lineRect.width()) {
    if (c.alignment() == forms::Align::Right) scroll = line.used - lineRect.width() + 1;
    else if (c.alignment() == forms::Align::Center) scroll = (line.used - lineRect.width()) / 2;
  } else if (line.cursorEnd >= lineRect.width()) {
    scroll = line.cursorEnd - lineRect.width() + 1;
  }
  const QPoint at = lineRect.topLeft() - QPoint(scroll, line.ascent);
  p.save();
  p.setClipRect(inner, Qt::IntersectClip);
  p.setPen(qColour(c.foreColor()));
  for (const QGlyphRun& run : line.glyphs) p.drawGlyphRun(at, run);
  p.restore();
}

// Everything a painted control's face shows: for a box its text and look,
// for a combo what its widget would show (an editable combo its text, a
// list its entry).
FaceKey faceKey(const Control& c, const QRect& r) {
  FaceKey k;
  k.kind = c.kind() == Kind::ComboBox ? (c.style() != 2 ? 1 : 2) : 0;
  k.size = r.size();
  k.font = c.font();
  k.back = c.backColor();
  k.fore = c.foreColor();
  k.enabled = c.enabled();
  if (k.kind == 0) {
    k.border = c.borderStyle();
    k.align = static_cast<int>(c.alignment());
    k.text = c.text();
  } else if (k.kind == 1) {
    k.text = c.text();
  } else if (c.listIndex() >= 0 && c.listIndex() < static_cast<int>(c.list().size())) {
    k.text = c.list()[static_cast<std::size_t>(c.listIndex())];
  }
  return k;
}

}  // namespace

// A window of a thousand boxes shows a few dozen looks: a look that two
// small boxes share is painted once and copied wherever a box of that look
// stands; a box of a look of its own, or a large one, is painted in place.
// A combo's face is always a copy, painted once for its look: a copy lands on
// whole device pixels only at a whole pixel ratio, and at any other a combo
// has its widget from the start.
void FormView::paintIdle(QPainter& p, const Control& c, const QRect& r) {
  if (!looks_) looks_ = std::make_unique<IdleLooks>();
  const double dpr = devicePixelRatioF();
  const bool combo = c.kind() == Kind::ComboBox;
  constexpr int kFaceArea = 64 * 64;
  if (!combo && (!wholeRatio(dpr) || r.width() * r.height() > kFaceArea)) {
    paintIdleBox(p, c, r, looks_->lines);
    return;
  }
  auto& faces = looks_->faces;
  FaceKey key = faceKey(c, r);
  auto it = faces.find(key);
  if (it == faces.end()) {
    constexpr std::size_t kKept = 1024;
    if (faces.size() >= kKept) faces.clear();
    it = faces.emplace(std::move(key), IdleLooks::Face{&c, {}}).first;
  }
  IdleLooks::Face& face = it->second;
  if (face.image.isNull()) {
    if (!combo && face.first == &c) {
      paintIdleBox(p, c, r, looks_->lines);
      return;
    }
    face.image = QImage(r.size() * dpr, QImage::Format_ARGB32_Premultiplied);
    face.image.setDevicePixelRatio(dpr);
    face.image.fill(Qt::transparent);
    QPainter fp(&face.image);
    if (combo) paintComboFace(fp, c);
    else paintIdleBox(fp, c, QRect(QPoint(0, 0), r.size()), looks_->lines);
  }
  p.drawImage(r.topLeft(), face.image);
}

// A combo's face is what a combo of the same look paints: a hidden combo is
// given the look, through the same steps as a real one, and painted.
void FormView::paintComboFace(QPainter& p, const Control& c) {
  auto& stamp = looks_->stamps[c.style() != 2 ? 0 : 1];
  if (!stamp) stamp.reset(makeWidget(c, nullptr));
  // Everything but showing it: a stamp has no parent, and would be a window.
  applyWidget(c, stamp.get(), kAll & ~forms::bit(Prop::Visible));
  stamp->render(&p, QPoint(0, 0), QRegion(), QWidget::DrawChildren);
  // A field keeps how far a text that overflowed it was scrolled sideways,
  // where a new widget starts from the left: the next look painted by it
  // would stand a pixel or two off. Such a stamp is not used again.
  const QLineEdit* field = static_cast<QComboBox*>(stamp.get())->lineEdit();
  constexpr int kMargins = 8;  // the field's own, and some
  if (field && QFontMetrics(field->font()).horizontalAdvance(field->text()) + kMargins >= field->width())
    stamp.reset();
}

}  // namespace desktop
