#pragma once
// One window of the run on the desktop: a top-level widget whose surface
// paints the graphical controls (labels, images, shapes, lines) in stacking
// order, with the windowed controls as real widgets above them, nested in
// their frames and picture boxes. It mirrors the window's controls and
// hands the user's input to its host.

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "forms/control.h"

class QPainter;

namespace forms {
class Form;
}

namespace desktop {

class Host;
class Surface;

class FormView final : public QWidget {
 public:
  // Without a host the view only shows the window (miniatures).
  FormView(forms::Form& form, Host* host);
  ~FormView() override;

  forms::Form& form() const { return *form_; }
  std::uint64_t generation() const { return generation_; }
  bool attached() const { return attached_; }

  // Builds every control afresh from the window as it stands.
  void rebuild();
  // Mirrors what changed since the last call.
  void applyChanges();
  // The window has been unloaded: nothing of it is touched any more.
  void detach();
  // Puts the keyboard focus where the run has it; moved by a key, it shows
  // as the style shows keyboard focus (a button's frame).
  void syncFocus(bool byKeyboard = false);

  // The control's widget; a one-line box or a combo still painted by its
  // surface gets its widget now.
  QWidget* widgetOf(const forms::Control& c);
  // A one-line box or a combo painted by its surface, without a widget yet.
  bool idle(const forms::Control& c) const;
  // Paints such a control as its widget would show it unfocused.
  void paintIdle(QPainter& p, const forms::Control& c, const QRect& r);
  // The picture file an image or picture box shows, as decoded when it was
  // loaded; null when its Picture is no drive path or did not decode.
  const QImage* pictureFileOf(const forms::Control& c) const;
  Surface* surface() const { return root_; }
  // The client area as painted now, at the device pixel ratio.
  QImage renderClient();

  // Input from the surfaces, in client pixels.
  forms::Control* hitAt(QPoint clientPixel) const;
  void clickAtPixel(QPoint clientPixel);

 protected:
  void closeEvent(QCloseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  bool event(QEvent* e) override;
  bool eventFilter(QObject* watched, QEvent* e) override;
  // Tab moves the focus by the run's tab order alone, never Qt's chain.
  bool focusNextPrevChild(bool) override { return false; }

 private:
  // Forgets every control's widget, painted box and pictures, for a window
  // built afresh or unloaded.
  void forgetControls();
  void createControl(forms::Control& c);
  QWidget* createWidget(forms::Control& c);
  const std::vector<forms::Control*>& siblingsOf(const forms::Control& c) const;
  void uncover(const forms::Control& c, QWidget* w);
  void uncoverAll(const std::vector<forms::Control*>& siblings);
  QWidget* makeWidget(const forms::Control& c, QWidget* parent);
  QWidget* makeTextBox(const forms::Control& c, QWidget* parent);
  QWidget* makeCombo(const forms::Control& c, QWidget* parent);
  void applyWindow(bool force);
  void wantWindowPicture();  // the window's own picture, to render before painting
  void fitScreen();
  void applyControl(forms::Control& c, std::uint32_t bits);
  void applyWidget(const forms::Control& c, QWidget* w, std::uint32_t bits);
  // A frame's or picture box's own part of applyWidget.
  void applyContainer(const forms::Control& c, QWidget* w, std::uint32_t bits);
  void paintComboFace(QPainter& p, const forms::Control& c);
  void wantPicture(const forms::Control& c);
  void readPictureFile(const forms::Control& c);
  void readPictureFiles();
  void renderWantedPictures();
  QWidget* surfaceOf(const forms::Control& graphical) const;
  forms::Control* controlOf(const QObject* o) const;
  bool routeKey(forms::Control* focused, QKeyEvent* e);
  Host* liveHost() const;

  forms::Form* form_;
  Host* host_;
  std::uint64_t generation_ = 0;
  bool attached_ = true;
  Surface* root_ = nullptr;
  std::unordered_map<const forms::Control*, QWidget*> widgets_;
  std::unordered_map<const QObject*, forms::Control*> controls_;
  std::unordered_map<const forms::Control*, QRect> painted_;  // painted controls' last boxes
  std::unordered_map<const forms::Control*, forms::Control*> idle_;  // boxes without their editor yet
  std::unordered_map<const forms::Control*, QImage> files_;   // decoded picture files
  std::vector<const forms::Control*> toRead_;                 // picture files loaded since the last mirror
  std::vector<std::pair<std::string, QSize>> toRender_;       // catalogue pictures to render before painting
  struct IdleLooks;
  std::unique_ptr<IdleLooks> looks_;
  // The device pixel ratio the controls were last made and painted for.
  double ratio_ = 0;
  bool fitting_ = false;  // a fit to the screen is on its way
  std::string caption_;
  forms::Colour back_ = 0;
  std::string picture_;
};

}  // namespace desktop
