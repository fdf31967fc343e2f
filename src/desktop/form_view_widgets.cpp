// The widgets of FormView's windowed controls: made for each kind, and given the control's properties.
#include "desktop/form_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QSignalBlocker>
#include <string>

#include "desktop/colours.h"
#include "desktop/control_paint.h"
#include "desktop/control_widgets.h"
#include "desktop/cursors.h"
#include "desktop/fonts.h"
#include "desktop/form_view_helpers.h"
#include "desktop/host.h"
#include "desktop/surface.h"

namespace desktop {

using forms::Control;
using forms::Kind;
using forms::Prop;

namespace {

// What every widget takes alike.
void applyCommon(const Control& c, QWidget* w, std::uint32_t bits) {
  if (has(bits, Prop::Geometry)) w->setGeometry(surfaceRect(c));
  if (has(bits, Prop::Enabled)) w->setEnabled(c.enabled());
  if (has(bits, Prop::Font)) w->setFont(qtFont(c.font()));
  if (has(bits, Prop::Pointer)) {
    if (c.mousePointer() == forms::Pointer::Default) w->unsetCursor();
    else w->setCursor(cursorFor(c.mousePointer()));
  }
}

void applyButton(const Control& c, CaptionButton* b, std::uint32_t bits) {
  if (has(bits, Prop::Caption)) b->setCaption(displayText(c.caption()));
}

void applyTextBox(const Control& c, QWidget* w, std::uint32_t bits) {
  if (auto* line = qobject_cast<QLineEdit*>(w)) {
    if (has(bits, Prop::Text)) {
      const QString t = QString::fromStdString(c.text());
      if (line->text() != t) line->setText(t);
    }
    if (has(bits, Prop::Colours))
      static_cast<TextBoxEdit*>(line)->setColours(qColour(c.backColor()), qColour(c.foreColor()));
    if (has(bits, Prop::Alignment)) line->setAlignment(boxAlign(c.alignment()));
    if (has(bits, Prop::Border)) static_cast<TextBoxEdit*>(line)->setBordered(c.borderStyle() != 0);
    line->setReadOnly(c.locked());
  } else if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
    if (has(bits, Prop::Text) && runText(edit->toPlainText()) != c.text()) {
      const QSignalBlocker quiet(edit);
      edit->setPlainText(displayText(c.text()));
      edit->moveCursor(QTextCursor::End);
    }
    if (has(bits, Prop::Colours)) setColours(edit, c, QPalette::Base, QPalette::Text);
    if (has(bits, Prop::Border)) edit->setFrameShape(c.borderStyle() != 0 ? QFrame::StyledPanel : QFrame::NoFrame);
    edit->setReadOnly(c.locked());
  }
}

void applyCombo(const Control& c, QComboBox* combo, std::uint32_t bits) {
  const QSignalBlocker quiet(combo);
  const QString t = QString::fromStdString(c.text());
  if (has(bits, Prop::List)) {
    if (!sameItems(*combo, c.list())) {
      combo->clear();
      for (const auto& item : c.list()) combo->addItem(QString::fromStdString(item));
    }
    // A field that already shows the text, typed into it, keeps it as it
    // stands, cursor and all: the combo would empty the field for a text
    // that is no entry and write it back with the cursor at its end. It
    // keeps the entry it had then, for the keys that step through the list.
    const bool typed = combo->lineEdit() && c.listIndex() < 0 && combo->lineEdit()->text() == t;
    if (!typed && combo->currentIndex() != c.listIndex()) combo->setCurrentIndex(c.listIndex());
  }
  if ((has(bits, Prop::Text) || has(bits, Prop::List)) && combo->isEditable()) {
    if (combo->currentText() != t) combo->setEditText(t);
  }
  if (has(bits, Prop::Colours)) setColours(combo, c, QPalette::Base, QPalette::Text);
}

void applyCheckBox(const Control& c, QCheckBox* check, std::uint32_t bits) {
  if (has(bits, Prop::Caption)) check->setText(literal(displayText(c.caption())));
  if (has(bits, Prop::Value))
    check->setCheckState(c.value() == 1 ? Qt::Checked : c.value() == 2 ? Qt::PartiallyChecked : Qt::Unchecked);
  if (has(bits, Prop::Colours)) setColours(check, c, QPalette::Window, QPalette::WindowText);
}

}  // namespace

QWidget* FormView::createWidget(Control& c) {
  QWidget* w = makeWidget(c, surfaceOf(c));
  painted_.erase(&c);
  widgets_[&c] = w;
  controls_[w] = &c;
  w->installEventFilter(this);
  if (auto* combo = qobject_cast<QComboBox*>(w); combo && combo->lineEdit()) {
    controls_[combo->lineEdit()] = &c;
    combo->lineEdit()->installEventFilter(this);
  }
  if (auto* edit = qobject_cast<QPlainTextEdit*>(w)) {
    controls_[edit->viewport()] = &c;
    edit->viewport()->installEventFilter(this);
  }
  applyWidget(c, w, kAll);
  wantPicture(c);
  return w;
}

// A one-line box, or a multi-line one, telling the run what is typed.
QWidget* FormView::makeTextBox(const Control& c, QWidget* parent) {
  if (c.multiLine()) {
    auto* e = new QPlainTextEdit(parent);
    QObject::connect(e, &QPlainTextEdit::textChanged, this, [this, e] {
      Control* ctl = controlOf(e);
      if (!ctl || !liveHost()) return;
      const std::string now = runText(e->toPlainText());
      if (now != ctl->text()) liveHost()->typeText(*ctl, now);
    });
    return e;
  }
  auto* e = new TextBoxEdit(parent);
  QObject::connect(e, &QLineEdit::textEdited, this, [this, e](const QString& text) {
    if (Control* ctl = controlOf(e); ctl && liveHost()) liveHost()->typeText(*ctl, text.toStdString());
  });
  return e;
}

// A combo box, telling the run what is picked or typed.
QWidget* FormView::makeCombo(const Control& c, QWidget* parent) {
  auto* combo = new QComboBox(parent);
  // Style 2 is a drop-down list; the others take typed text too.
  combo->setEditable(c.style() != 2);
  combo->setInsertPolicy(QComboBox::NoInsert);
  // No completion: typed text stays as typed, and leaving the field picks
  // an entry only when the text is that entry, letter case included.
  if (combo->isEditable()) combo->setCompleter(nullptr);
  QObject::connect(combo, &QComboBox::activated, this, [this, combo](int index) {
    if (Control* ctl = controlOf(combo); ctl && liveHost()) liveHost()->pick(*ctl, index);
  });
  if (QLineEdit* line = combo->lineEdit()) {
    QObject::connect(line, &QLineEdit::textEdited, this, [this, combo](const QString& text) {
      if (Control* ctl = controlOf(combo); ctl && liveHost()) liveHost()->typeText(*ctl, text.toStdString());
    });
  }
  return combo;
}

QWidget* FormView::makeWidget(const Control& c, QWidget* parent) {
  switch (c.kind()) {
    case Kind::CommandButton: {
      auto* b = new CaptionButton(parent);
      b->setAutoDefault(false);
      b->setFocusPolicy(Qt::StrongFocus);
      QObject::connect(b, &QPushButton::clicked, this, [this, b] {
        if (Control* ctl = controlOf(b); ctl && liveHost()) liveHost()->click(*ctl);
      });
      return b;
    }
    case Kind::TextBox: return makeTextBox(c, parent);
    case Kind::ComboBox: return makeCombo(c, parent);
    case Kind::CheckBox: {
      auto* check = new QCheckBox(parent);
      check->setTristate(true);
      // A button fills from its Button role; the check box's BackColor is
      // set on Window, as a caption's ground.
      check->setBackgroundRole(QPalette::Window);
      check->setAutoFillBackground(true);
      return check;
    }
    case Kind::Frame:
    case Kind::PictureBox: return new Surface(*this, &c, parent);
    default: break;
  }
  return new QWidget(parent);
}

void FormView::applyContainer(const Control& c, QWidget* w, std::uint32_t bits) {
  if (has(bits, Prop::Picture) || has(bits, Prop::Geometry) || has(bits, Prop::Border)) readPictureFile(c);
  if (bits != forms::bit(Prop::Focus)) w->update();
  if (has(bits, Prop::Picture)) wantPicture(c);
}

void FormView::applyWidget(const Control& c, QWidget* w, std::uint32_t bits) {
  applyCommon(c, w, bits);
  switch (c.kind()) {
    case Kind::CommandButton: applyButton(c, static_cast<CaptionButton*>(w), bits); break;
    case Kind::TextBox: applyTextBox(c, w, bits); break;
    case Kind::ComboBox: applyCombo(c, static_cast<QComboBox*>(w), bits); break;
    case Kind::CheckBox: applyCheckBox(c, static_cast<QCheckBox*>(w), bits); break;
    case Kind::Frame:
    case Kind::PictureBox: applyContainer(c, w, bits); break;
    default: break;
  }
  if (has(bits, Prop::Visible)) {
    w->setVisible(c.visible());
    // Pictures inside a container that comes into sight are rendered now.
    if (c.visible() && forms::isContainer(c.kind()))
      for (const Control* inner : c.children()) wantPicture(*inner);
  }
}

}  // namespace desktop
