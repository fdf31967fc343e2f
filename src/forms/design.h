/*
 * Describes a window as data that is written through chained calls and later read by position. add
 * hands out a reference to the entry it has just appended, the ControlSpec setters fill that
 * entry, and a Scope held meanwhile decides which container it goes into. Each Control keeps a
 * pointer to its ControlSpec, so the Design must outlive the controls made from it.
 */
#pragma once
// A window's design table: its own values and every control with its design
// values and handlers, in stacking order (first listed lies lowest within its
// layer). Written once per window; every load creates the controls from it.

#include <functional>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/control.h"

namespace forms {

using Handler = std::function<void()>;

// A live control copies props when it is created but reads the kind, name, index and handlers
// through its pointer. A later edit of props therefore reaches only controls created afterwards,
// while a replaced handler takes effect at once.
struct ControlSpec {
  Kind kind = Kind::Label;
  std::string name;
  std::optional<int> index;
  // Position of the container in Design::controls(), or -1 for a control lying directly on the
  // window.
  int containerPos = -1;
  // Set by font, weight and italic; while false, the font in props is ignored in favour of the
  // window's.
  bool ownFont = false;
  Props props;
  // An empty handler means that the event is not bound, and raising it does nothing.
  Handler onClick, onChange, onTimer, onLostFocus;

  // Chainable setters; each reads as the designer's property sheet.
  ControlSpec& at(double left, double top);
  ControlSpec& size(double width, double height);
  ControlSpec& rect(double left, double top, double width, double height);
  ControlSpec& caption(std::string s);
  ControlSpec& text(std::string s);
  ControlSpec& back(Colour c);
  ControlSpec& fore(Colour c);
  ControlSpec& colours(Colour foreground, Colour background);
  ControlSpec& transparent();
  ControlSpec& opaque();
  ControlSpec& border(int style = 1);
  ControlSpec& noBorder();
  ControlSpec& font(const Font& f);
  ControlSpec& font(std::string face, double size, bool bold = false);
  ControlSpec& weight(int w);
  ControlSpec& italic(bool on = true);
  ControlSpec& align(Align a);
  ControlSpec& centred();
  ControlSpec& picture(std::string id);
  ControlSpec& stretch(bool on = true);
  ControlSpec& pointer(Pointer p);
  ControlSpec& upArrow();
  ControlSpec& tab(int index);
  ControlSpec& noTabStop();
  ControlSpec& tabStop();
  ControlSpec& hidden();
  ControlSpec& visible(bool v);
  ControlSpec& disabled();
  ControlSpec& enabled(bool v);
  ControlSpec& value(int v);
  ControlSpec& items(std::vector<std::string> list);
  ControlSpec& listIndex(int i);
  ControlSpec& interval(int ms);
  ControlSpec& multiLine(bool on = true);
  ControlSpec& locked(bool on = true);
  ControlSpec& style(int s);
  ControlSpec& shape(ShapeKind k);
  ControlSpec& fill(Colour c);
  ControlSpec& borderColour(Colour c);
  ControlSpec& borderWidth(int w);
  ControlSpec& line(double x1, double y1, double x2, double y2);
  ControlSpec& onClickDo(Handler h);
  ControlSpec& onChangeDo(Handler h);
  ControlSpec& onTimerDo(Handler h);
  // Raised when the focus moves from this control to another of its window.
  ControlSpec& onLostFocusDo(Handler h);
};

struct FormSpec {
  std::string caption;
  double clientWidth = 4800, clientHeight = 3600;
  double left = 0, top = 0;
  Colour backColor = sys::ButtonFace;
  std::string picture;  // drawn unscaled from the top-left corner
  // Given to each control whose ownFont is false.
  Font font;
  Handler onClick;
};

// Builds the table and answers look-ups by name. Names are compared exactly, so a different case
// makes a different name.
class Design {
 public:
  // The window's own values.
  Design& caption(std::string s);
  Design& client(double width, double height);
  Design& position(double left, double top);
  Design& back(Colour c);
  Design& picture(std::string id);
  Design& font(const Font& f);
  Design& onClickDo(Handler h);

  // Throws std::logic_error when the name is already taken in a way that conflicts. Array indices
  // need not start at 0 or follow one another. The reference stays valid while more controls are
  // added.
  ControlSpec& add(Kind kind, std::string_view name, std::optional<int> index = {});
  ControlSpec& label(std::string_view name, std::optional<int> index = {}) { return add(Kind::Label, name, index); }
  ControlSpec& button(std::string_view name, std::optional<int> index = {}) { return add(Kind::CommandButton, name, index); }
  ControlSpec& textBox(std::string_view name, std::optional<int> index = {}) { return add(Kind::TextBox, name, index); }
  ControlSpec& image(std::string_view name, std::optional<int> index = {}) { return add(Kind::Image, name, index); }
  ControlSpec& pictureBox(std::string_view name, std::optional<int> index = {}) { return add(Kind::PictureBox, name, index); }
  ControlSpec& frame(std::string_view name, std::optional<int> index = {}) { return add(Kind::Frame, name, index); }
  ControlSpec& combo(std::string_view name, std::optional<int> index = {}) { return add(Kind::ComboBox, name, index); }
  ControlSpec& check(std::string_view name, std::optional<int> index = {}) { return add(Kind::CheckBox, name, index); }
  ControlSpec& shape(std::string_view name, std::optional<int> index = {}) { return add(Kind::Shape, name, index); }
  ControlSpec& line(std::string_view name, std::optional<int> index = {}) { return add(Kind::Line, name, index); }
  ControlSpec& timer(std::string_view name, std::optional<int> index = {}) { return add(Kind::Timer, name, index); }


  // Controls added inside the scope lie in the given frame or picture box.
  class Scope {
   public:
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    friend class Design;
    // Private, so that only inside can open a scope, after it has checked the container.
    Scope(Design& d, int previous) : d_(d), previous_(previous) {}
    Design& d_;
    // The container to return to, -1 being the window itself.
    int previous_;
  };
  // The result must be kept in a named variable. A discarded Scope ends with its own statement,
  // and the controls added next would land outside the container.
  [[nodiscard]] Scope inside(std::string_view container, std::optional<int> index = {});

  // Look-ups used by the window's run time.
  const FormSpec& formSpec() const { return form_; }
  const std::deque<ControlSpec>& controls() const { return controls_; }
  // Positions in controls_ for one name; just one of the two members is in use. An array with
  // indices 1 and 4, added as the sixth and seventh controls, has single -1 and elements 1 to 5
  // and 4 to 6.
  struct NameEntry {
    int single = -1;
    std::map<int, int> elements;
  };
  const NameEntry* entry(std::string_view name) const;
  int position(std::string_view name, std::optional<int> index) const;
  const std::map<std::string, NameEntry, std::less<>>& names() const { return names_; }

 private:
  FormSpec form_;
  // A deque because appending to it leaves references to its elements valid. In a vector, growth
  // would break the references add returned and the pointers that controls hold.
  std::deque<ControlSpec> controls_;
  // The transparent std::less<> lets find take a string_view without building a string.
  std::map<std::string, NameEntry, std::less<>> names_;
  // Position of the container that add puts new controls into; changed only by inside and the end
  // of a Scope.
  int currentContainer_ = -1;
};

}  // namespace forms
