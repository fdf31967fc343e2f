#pragma once
// A window: one instance per designer name for the whole run. Loading
// creates its controls from the design table; unloading discards them with
// everything they hold. Load, Show, Hide and Unload keep the desktop's rules.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/control.h"
#include "forms/design.h"

namespace forms {

class Run;

class Form {
 public:
  Form(Run& run, std::string name);
  virtual ~Form();
  Form(const Form&) = delete;
  Form& operator=(const Form&) = delete;

  Run& run() const { return *run_; }
  const std::string& name() const { return name_; }

  bool isLoaded() const { return loaded_; }
  bool isVisible() const { return loaded_ && visible_; }
  // Counts loads, so that a host or a cached reference sees a fresh window.
  std::uint64_t generation() const { return generation_; }

  // The four window operations; none of them fails.
  void Load();
  void Show();
  void Hide();
  void Unload();

  // The window's own properties (design values until code changes them).
  const std::string& caption() const { return caption_; }
  void setCaption(std::string s);
  Colour backColor() const { return backColor_; }
  void setBackColor(Colour c);
  const std::string& picture() const { return picture_; }
  double clientWidth() const { return design().formSpec().clientWidth; }
  // The design's height until code sets another; each load starts from the
  // design's again.
  double clientHeight() const { return clientHeight_ ? *clientHeight_ : design().formSpec().clientHeight; }
  void setClientHeight(double twips);
  double designLeft() const { return design().formSpec().left; }
  double designTop() const { return design().formSpec().top; }

  // Controls by designer name. These load the window when it is not loaded,
  // as the desktop does when code touches a control of an unloaded window.
  // A name the design does not hold is a programming error and throws.
  Control& control(std::string_view name);
  Control& control(std::string_view name, int index);
  // Without loading: null when not loaded or not there.
  Control* find(std::string_view name, std::optional<int> index = {}) const;
  // The elements of a control array, in index order.
  std::vector<Control*> elements(std::string_view name) const;
  // Every control in design order.
  const std::vector<std::unique_ptr<Control>>& controls() const { return controls_; }
  // Controls directly on the window (not inside a frame or picture box).
  const std::vector<Control*>& topLevel() const { return topLevel_; }

  // The control a click at this point of the client area reaches: windowed
  // controls above graphical ones, each layer topmost first; hidden controls
  // let the click through; shapes, lines and timers never take it. Null: the
  // window's own ground.
  Control* hitTest(double x, double y) const;

  // Keyboard focus.
  Control* focus() const;
  void setFocus(Control* c);
  void focusNext(bool backwards = false);
  // Controls that can take the focus, in tab order.
  std::vector<Control*> tabOrder() const;

  const Design& design() const;
  void raiseClick();

  // Change tracking for a host: window-level changes and changed controls.
  bool takeWindowDirty();
  std::vector<Control*> takeDirtyControls();
  void noteDirty(Control* c) { dirtyControls_.push_back(c); }

 protected:
  virtual void design(Design& d) = 0;
  virtual void onLoad() {}

 private:
  friend class Run;
  friend class Control;
  void discardControls();

  Run* run_;
  std::string name_;
  mutable std::unique_ptr<Design> design_;
  std::vector<std::unique_ptr<Control>> controls_;
  std::vector<Control*> topLevel_;
  std::vector<Control*> dirtyControls_;
  std::string caption_;
  Colour backColor_ = 0;
  std::string picture_;
  std::optional<double> clientHeight_;
  Control* focus_ = nullptr;
  std::uint64_t generation_ = 0;
  bool loaded_ = false;
  bool visible_ = false;
  bool windowDirty_ = false;
};

// A named control of a window, resolved afresh whenever the window has been
// loaded again, so code after a restart reaches the fresh control.
class Ref {
 public:
  Ref(Form& form, const char* name) : form_(&form), name_(name) {}
  Control& operator*() const { return get(); }
  Control* operator->() const { return &get(); }
  Control& get() const;
  const char* name() const { return name_; }

 private:
  Form* form_;
  const char* name_;
  mutable Control* cached_ = nullptr;
  mutable std::uint64_t generation_ = ~std::uint64_t{0};
};

// A control array: Label95(3).
class ArrayRef {
 public:
  ArrayRef(Form& form, const char* name) : form_(&form), name_(name) {}
  Control& operator()(int index) const;
  // Null when the window is not loaded or the index is not an element.
  Control* find(int index) const;
  std::vector<Control*> all() const;
  const char* name() const { return name_; }

 private:
  void refresh() const;
  Form* form_;
  const char* name_;
  mutable std::vector<Control*> dense_;
  mutable int base_ = 0;
  mutable std::uint64_t generation_ = ~std::uint64_t{0};
};

}  // namespace forms
