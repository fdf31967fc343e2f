#pragma once
// The widgets made for buttons and one-line boxes, and helpers that give Qt's widgets a control's texts.

#include <QColor>
#include <QLineEdit>
#include <QPalette>
#include <QPushButton>
#include <QString>
#include <string>
#include <vector>

#include "forms/control.h"

class QComboBox;

namespace desktop {

// Captions stand as they are: an ampersand is shown, not taken as a mnemonic.
QString literal(QString caption);

// Multi-line boxes hold CR LF line ends, as on the desktop.
std::string runText(const QString& q);

Qt::Alignment boxAlign(forms::Align a);

bool sameItems(const QComboBox& combo, const std::vector<std::string>& list);

void setColours(QWidget* w, const forms::Control& c, QPalette::ColorRole ground, QPalette::ColorRole text);

// A push button whose caption wraps at word boundaries within it, as the
// desktop's buttons do with a long caption.
class CaptionButton final : public QPushButton {
 public:
  explicit CaptionButton(QWidget* parent) : QPushButton(parent) {}
  void setCaption(const QString& caption);

 protected:
  void paintEvent(QPaintEvent*) override;

 private:
  QString caption_;
};

// A one-line text box. Its border is the two-pixel sunken edge that
// bordered labels and pictures have, drawn in plain lines: the host style's
// rounded, antialiased frame cost most of a repaint of a window of a
// thousand boxes (the stock grid). It paints its own ground too, and a new
// ground is repainted through its parent's update: Qt weighs every widget
// updated by itself against all the siblings stacked above it, which for
// a thousand boxes recoloured at once cost as much again as painting them.
class TextBoxEdit final : public QLineEdit {
 public:
  explicit TextBoxEdit(QWidget* parent);
  void setBordered(bool on);
  void setColours(const QColor& ground, const QColor& text);

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  bool bordered_ = true;
  QColor ground_ = Qt::white;
};

}  // namespace desktop
