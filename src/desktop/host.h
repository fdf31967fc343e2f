#pragma once
// The desktop host of a run: one top-level window per loaded window, kept in
// step with the run after every entry into it (click, key, edit, timer,
// close). Windows whose load count changed are built afresh; otherwise only
// the controls that changed are mirrored. The run's order of the windows on
// the screen is the desktop's.

#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/run.h"

namespace desktop {

class FormView;
class PictureFileDecoder;

class Host {
 public:
  explicit Host(forms::Run& run);
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;

  forms::Run& run() const { return *run_; }

  // Start-up, and a window shown directly after it; then, when given, shown
  // at once in the same turn, so that it is the window in front when the
  // windows are first mirrored.
  void start(std::string_view startup = "Form1", std::string_view then = {});
  void open(std::string_view window);

  // The user's actions; each is one turn of the run, then a sync.
  void clickAt(forms::Form& form, double xTwips, double yTwips);
  void click(forms::Control& c);
  void typeText(forms::Control& box, std::string text);
  void pick(forms::Control& combo, int listIndex);
  void pressKey(forms::Form& form, forms::Key key);
  void closeBox(forms::Form& form);
  // The user put the focus in a control, or brought a window to the front.
  void focus(forms::Control& c);
  void activated(forms::Form& form);

  // Mirrors the run: windows, controls, order, focus, the next timer.
  void sync();
  // Mirrors and paints at once, in the middle of a turn.
  void paintNow();
  bool syncing() const { return syncing_; }

  FormView* view(const forms::Form& form) const;
  FormView* view(std::string_view window) const;
  FormView* front() const;
  // The run's picture decoder, holding what it decoded for the views.
  PictureFileDecoder& pictureFiles() const { return *pictureFiles_; }

  // Called once when the run ends (no window left).
  void onEnded(std::function<void()> fn) { onEnded_ = std::move(fn); }

 private:
  template <class Fn>
  void enter(Fn&& fn);
  void restack();
  void retire(FormView* v);
  void armTimer();
  void timerDue();
  void place(FormView& v);

  forms::Run* run_;
  std::map<const forms::Form*, FormView*> views_;
  std::vector<QPointer<FormView>> retired_;
  QTimer timer_;
  QElapsedTimer sinceRestack_;
  // The run's order of the windows as the desktop last showed it.
  std::vector<const forms::Form*> shown_;
  std::function<void()> onEnded_;
  std::unique_ptr<PictureFileDecoder> pictureFiles_;
  bool syncing_ = false;
  bool endedTold_ = false;
  bool byKeyboard_ = false;  // the turn in progress is a key's
};

}  // namespace desktop
