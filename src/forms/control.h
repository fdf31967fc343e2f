#pragma once
// One control of a window, with the properties the windows use, in the
// designer's units: twips for places and sizes, 0x00BBGGRR colours.
// Every change is recorded so that a host mirrors only what changed.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "forms/colour.h"

namespace forms {

class Form;
struct ControlSpec;

enum class Kind { Label, CommandButton, TextBox, Image, PictureBox, Frame, ComboBox, CheckBox, Shape, Line, Timer };

const char* kindName(Kind kind);

// Graphical controls are painted by the window itself and lie below every
// windowed one.
constexpr bool isGraphical(Kind k) {
  return k == Kind::Label || k == Kind::Image || k == Kind::Shape || k == Kind::Line;
}
constexpr bool isContainer(Kind k) { return k == Kind::Frame || k == Kind::PictureBox; }

enum class Align { Left = 0, Right = 1, Center = 2 };

enum class Pointer { Default = 0, Arrow = 1, Cross = 2, IBeam = 3, Hourglass = 11, UpArrow = 10, Hand = 99 };

enum class ShapeKind { Rectangle = 0, Square = 1, Oval = 2, Circle = 3, RoundedRectangle = 4, RoundedSquare = 5 };

struct Font {
  std::string name = "MS Sans Serif";
  double size = 8.25;
  int weight = 400;
  bool italic = false;
  bool underline = false;

  bool bold() const { return weight >= 600; }
  Font& setBold(bool b = true) {
    weight = b ? 700 : 400;
    return *this;
  }
  bool operator==(const Font&) const = default;
};

Font font(std::string name, double size, bool bold = false);

struct Rect {
  double left = 0, top = 0, width = 0, height = 0;
  bool contains(double x, double y) const {
    return x >= left && y >= top && x < left + width && y < top + height;
  }
  double centreX() const { return left + width / 2; }
  double centreY() const { return top + height / 2; }
};

// The property values a control holds; the design table gives one of these
// per control and every load copies it afresh.
struct Props {
  double left = 0, top = 0, width = 0, height = 0;
  bool visible = true;
  bool enabled = true;
  Colour backColor = sys::ButtonFace;
  Colour foreColor = sys::ButtonText;
  bool opaque = true;  // BackStyle: opaque (1) or transparent (0)
  int borderStyle = 0;
  std::string caption;
  std::string text;
  Font font;
  Align alignment = Align::Left;
  std::string picture;  // an id of the picture catalogue; empty: none
  bool stretch = false;
  Pointer mousePointer = Pointer::Default;
  int tabIndex = 0;
  bool tabStop = true;
  int value = 0;
  std::vector<std::string> list;
  int listIndex = -1;
  int interval = 0;
  bool multiLine = false;
  bool locked = false;
  int style = 0;
  ShapeKind shape = ShapeKind::Rectangle;
  bool filled = false;  // FillStyle solid instead of transparent
  Colour fillColor = 0;
  Colour borderColor = sys::WindowText;
  int borderWidth = 1;
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

// Which property changed, as bits of a mask.
enum class Prop : unsigned {
  Geometry, Visible, Enabled, Colours, Border, Caption, Text, Font, Alignment, Picture,
  Pointer, Tab, Value, List, Timer, Shape, Focus, Count
};
constexpr std::uint32_t bit(Prop p) { return 1u << static_cast<unsigned>(p); }

class Control {
 public:
  Control(Form& form, const ControlSpec& spec, Control* container);
  ~Control();
  Control(const Control&) = delete;
  Control& operator=(const Control&) = delete;

  Kind kind() const;
  const std::string& name() const;
  std::optional<int> index() const;
  std::string fullName() const;  // "Label95(3)" or "Command5"
  Form& form() const { return *form_; }
  Control* container() const { return container_; }
  const std::vector<Control*>& children() const { return children_; }
  bool alive() const { return alive_; }

  // Places and sizes, relative to the container's client area.
  double left() const { return p_.left; }
  double top() const { return p_.top; }
  double width() const { return p_.width; }
  double height() const { return p_.height; }
  void setLeft(double v);
  void setTop(double v);
  void setWidth(double v);
  void setHeight(double v);
  void move(double left, double top);
  void move(double left, double top, double width, double height);

  bool visible() const { return p_.visible; }
  void setVisible(bool v);
  // The desktop's ZOrder to the front, for graphical controls, which their
  // window paints in sibling order: this one is then drawn and hit above the
  // others it overlaps.
  void bringToFront();
  bool enabled() const { return p_.enabled; }
  void setEnabled(bool v);

  Colour backColor() const { return p_.backColor; }
  void setBackColor(Colour c);
  Colour foreColor() const { return p_.foreColor; }
  void setForeColor(Colour c);
  bool opaque() const { return p_.opaque; }
  void setOpaque(bool v);
  int borderStyle() const { return p_.borderStyle; }
  void setBorderStyle(int v);

  const std::string& caption() const { return p_.caption; }
  void setCaption(std::string v);
  // Setting the text of a box raises its Change when the text differs.
  const std::string& text() const { return p_.text; }
  void setText(std::string v);

  const Font& font() const { return p_.font; }
  void setFont(const Font& f);
  Align alignment() const { return p_.alignment; }
  void setAlignment(Align a);

  const std::string& picture() const { return p_.picture; }
  void setPicture(std::string id);
  // A picture file: its drive path, and its bytes as read at the load.
  void setPicture(std::string drivePath, std::shared_ptr<const std::string> bytes);
  const std::shared_ptr<const std::string>& pictureBytes() const { return pictureBytes_; }
  bool stretch() const { return p_.stretch; }
  Pointer mousePointer() const { return p_.mousePointer; }

  int tabIndex() const { return p_.tabIndex; }
  bool tabStop() const { return p_.tabStop; }

  // Check boxes: 0 unchecked, 1 checked, 2 greyed; a change raises Click.
  int value() const { return p_.value; }
  void setValue(int v);

  // Combo box list. Setting ListIndex shows that entry and raises Click.
  const std::vector<std::string>& list() const { return p_.list; }
  int listCount() const { return static_cast<int>(p_.list.size()); }
  void addItem(std::string item);
  void removeItem(int at);
  void clearList();
  int listIndex() const { return p_.listIndex; }
  void setListIndex(int i);

  // Timers: a change of either restarts the count.
  int interval() const { return p_.interval; }
  void setInterval(int ms);

  bool multiLine() const { return p_.multiLine; }
  bool locked() const { return p_.locked; }
  int style() const { return p_.style; }

  ShapeKind shape() const { return p_.shape; }
  bool filled() const { return p_.filled; }
  Colour fillColor() const { return p_.fillColor; }
  void setFillColor(Colour c);
  Colour borderColor() const { return p_.borderColor; }
  void setBorderColor(Colour c);
  int borderWidth() const { return p_.borderWidth; }
  double x1() const { return p_.x1; }
  double y1() const { return p_.y1; }
  double x2() const { return p_.x2; }
  double y2() const { return p_.y2; }
  void setLine(double x1, double y1, double x2, double y2);

  const Props& props() const { return p_; }

  // Events, as the window's code bound them in its design table.
  void raiseClick();
  void raiseChange();
  void raiseTimer();
  void raiseLostFocus();

  // Visible and enabled, its containers included.
  bool shown() const;
  bool usable() const;
  bool canTakeFocus() const;
  // Place in the window's client area.
  Rect absoluteRect() const;
  // Offset of a container's client area from its outer corner.
  double clientInset() const;

  std::uint32_t dirty() const { return dirty_; }
  std::uint32_t takeDirty();
  void markDirty(std::uint32_t bits);

  // Used by the run time.
  void kill();
  void addChild(Control* c) { children_.push_back(c); }
  std::int64_t timerDue = -1;
  std::uint64_t timerSeq = 0;

 private:
  void changed(Prop p) { markDirty(bit(p)); }
  void armTimer();

  Form* form_;
  const ControlSpec* spec_;
  Control* container_;
  std::vector<Control*> children_;
  Props p_;
  std::shared_ptr<const std::string> pictureBytes_;
  std::uint32_t dirty_ = 0;
  bool alive_ = true;
};

}  // namespace forms
