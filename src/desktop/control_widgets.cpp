// What the buttons' and one-line boxes' widgets paint and are told, and the helpers beside them.
#include "desktop/control_widgets.h"

#include <QComboBox>
#include <QPainter>
#include <QStyleOptionButton>
#include <QStylePainter>

#include "desktop/colours.h"
#include "desktop/control_paint.h"

namespace desktop {

using forms::Control;

// Works on its own by-value copy: "R&D" becomes "R&&D", which Qt's buttons show as "R&D".
QString literal(QString caption) { return caption.replace(QLatin1Char('&'), QStringLiteral("&&")); }

std::string runText(const QString& q) {
  std::string s = q.toStdString();
  std::string out;
  out.reserve(s.size());
  for (char ch : s) {
    // Expects bare LF ends: "a\nb" grows from 3 bytes to 4, while a CR already before the LF would
    // stay and be followed by a second. Going byte by byte cannot split a character, as no
    // multi-byte UTF-8 sequence holds this byte.
    if (ch == '\n') out += "\r\n";
    else out += ch;
  }
  return out;
}

Qt::Alignment boxAlign(forms::Align a) {
  switch (a) {
    case forms::Align::Right: return Qt::AlignRight | Qt::AlignVCenter;
    case forms::Align::Center: return Qt::AlignHCenter | Qt::AlignVCenter;
    case forms::Align::Left: break;
  }
  return Qt::AlignLeft | Qt::AlignVCenter;
}

bool sameItems(const QComboBox& combo, const std::vector<std::string>& list) {
  // Equal counts keep the index below within the list; items are then compared by position, so the
  // same texts in another order differ.
  if (combo.count() != static_cast<int>(list.size())) return false;
  for (int i = 0; i < combo.count(); ++i)
    if (combo.itemText(i) != QString::fromStdString(list[static_cast<std::size_t>(i)])) return false;
  return true;
}

void setColours(QWidget* w, const Control& c, QPalette::ColorRole ground, QPalette::ColorRole text) {
  QPalette pal = w->palette();
  // Without a colour group, setColor sets the role for active, inactive and disabled alike.
  pal.setColor(ground, qColour(c.backColor()));
  pal.setColor(text, qColour(c.foreColor()));
  w->setPalette(pal);
}

void CaptionButton::setCaption(const QString& caption) {
  caption_ = caption;
  // The base class gets the doubled ampersands, while caption_ keeps the plain text for
  // paintEvent, which draws it without mnemonic handling.
  setText(literal(caption));
  update();
}

void CaptionButton::paintEvent(QPaintEvent*) {
  QStylePainter p(this);
  QStyleOptionButton option;
  initStyleOption(&option);
  option.text.clear();
  p.drawControl(QStyle::CE_PushButtonBevel, option);
  const QRect contents = style()->subElementRect(QStyle::SE_PushButtonContents, &option, this);
  p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled, QPalette::ButtonText));
  p.drawText(contents, static_cast<int>(Qt::AlignCenter | Qt::TextWordWrap), caption_);
  if (hasFocus()) {
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    focus.rect = style()->subElementRect(QStyle::SE_PushButtonFocusRect, &option, this);
    p.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
  }
}

TextBoxEdit::TextBoxEdit(QWidget* parent) : QLineEdit(parent) {
  setFrame(false);
  QPalette pal = palette();
  // The base class paints after the ground and the edge are down; an opaque Base would cover them.
  pal.setColor(QPalette::Base, Qt::transparent);
  setPalette(pal);
  setBordered(true);
}

void TextBoxEdit::setBordered(bool on) {
  bordered_ = on;
  const int edge = on ? 2 : 0;
  setTextMargins(edge, edge, edge, edge);
  update();
}

void TextBoxEdit::setColours(const QColor& ground, const QColor& text) {
  // The palette is set only on a real change, apart from the ground, which is no part of it.
  if (text != palette().color(QPalette::Text)) {
    QPalette pal = palette();
    pal.setColor(QPalette::Text, text);
    setPalette(pal);
  }
  if (ground == ground_) return;
  ground_ = ground;
  if (QWidget* p = parentWidget()) p->update(geometry());
}

void TextBoxEdit::paintEvent(QPaintEvent* e) {
  {
    // The block ends this painter before the base class opens its own, as a widget takes one
    // painter at a time.
    QPainter p(this);
    p.fillRect(rect(), ground_);
    if (bordered_) paintSunkenEdge(p, rect());
  }
  QLineEdit::paintEvent(e);
}

}  // namespace desktop
