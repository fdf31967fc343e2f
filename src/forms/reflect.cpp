/*
 * Answers for controls and windows by property name, from one table that pairs each name with the
 * control kinds that have it and a getter. readProperty looks a name up there and returns a tagged
 * PropertyValue, which formatValue turns into text. propertyNames filters the same table, and
 * dumpWindow feeds those names back through readProperty, so a new row shows up in lookups, name
 * lists and dumps together. Windows have no such table: readWindowProperty and windowPropertyNames
 * have to be kept in step by hand.
 */
#include "forms/reflect.h"

#include <cstdio>
#include <functional>
#include <sstream>

#include "forms/form.h"
#include "forms/text.h"

namespace forms {

namespace {

// One bit for each control kind, so that a row can name several kinds at once. maskOf shifts by
// the numeric value of Kind, so these bits must follow the order of that enum: a kind inserted in
// its middle would hand rows to the wrong controls. kAll covers bits 0 to 10 and has to grow with
// a new kind.
enum KindMask : unsigned {
  kLabel = 1u << 0, kButton = 1u << 1, kText = 1u << 2, kImage = 1u << 3, kPicture = 1u << 4,
  kFrame = 1u << 5, kCombo = 1u << 6, kCheck = 1u << 7, kShape = 1u << 8, kLine = 1u << 9, kTimer = 1u << 10,
  kAll = 0x7FF,
};

unsigned maskOf(Kind k) { return 1u << static_cast<unsigned>(k); }

// The getter runs after the kind bit has been checked, so it may rely on its control being of a
// listed kind.
struct Entry {
  const char* name;
  unsigned kinds;
  std::function<PropertyValue(const Control&)> get;
};

PropertyValue boolean(bool b) { return {ValueType::Bool, b, 0, {}}; }
PropertyValue number(double n) { return {ValueType::Number, false, n, {}}; }
// Differs from number only in the precision mark, which formatValue does not look at; a caller
// that cares reads it from the value.
PropertyValue single(double n) { return {ValueType::Number, false, n, {}, Precision::Single}; }
// The colour travels in the number field. A double holds every 32-bit integer exactly, so the cast
// back in formatValue loses nothing.
PropertyValue colour(Colour c) { return {ValueType::ColourValue, false, static_cast<double>(c), {}}; }
PropertyValue textValue(std::string s) { return {ValueType::Text, false, 0, std::move(s)}; }

// Built at the first call and shared afterwards. The order of the rows is the order of
// propertyNames, and so of the pairs on a dumped line.
const std::vector<Entry>& table() {
  // A line has no Left, Top, Width or Height here; it answers to X1, Y1, X2 and Y2 instead.
  constexpr unsigned kPlaced = kAll & ~(kTimer | kLine);
  constexpr unsigned kColoured = kLabel | kButton | kText | kPicture | kFrame | kCombo | kCheck | kShape;
  constexpr unsigned kLettered = kLabel | kButton | kText | kPicture | kFrame | kCombo | kCheck;
  // Some getters translate: Index gives -1 for a control without one, and FillStyle gives 0 when
  // filled and 1 when not, the reverse of BackStyle, which is 1 when opaque.
  static const std::vector<Entry> entries = {
      {"Name", kAll, [](const Control& c) { return textValue(c.name()); }},
      {"Index", kAll, [](const Control& c) { return number(c.index().value_or(-1)); }},
      {"Left", kPlaced, [](const Control& c) { return single(c.left()); }},
      {"Top", kPlaced, [](const Control& c) { return single(c.top()); }},
      {"Width", kPlaced, [](const Control& c) { return single(c.width()); }},
      {"Height", kPlaced, [](const Control& c) { return single(c.height()); }},
      {"Visible", kAll & ~kTimer, [](const Control& c) { return boolean(c.visible()); }},
      {"Enabled", kAll & ~(kShape | kLine), [](const Control& c) { return boolean(c.enabled()); }},
      {"BackColor", kColoured, [](const Control& c) { return colour(c.backColor()); }},
      {"ForeColor", kLettered, [](const Control& c) { return colour(c.foreColor()); }},
      {"BackStyle", kLabel | kShape, [](const Control& c) { return number(c.opaque() ? 1 : 0); }},
      {"BorderStyle", kAll & ~(kTimer | kCheck | kCombo),
       [](const Control& c) { return number(c.borderStyle()); }},
      {"Caption", kLabel | kButton | kFrame | kCheck, [](const Control& c) { return textValue(c.caption()); }},
      {"Text", kText | kCombo, [](const Control& c) { return textValue(c.text()); }},
      {"FontName", kLettered, [](const Control& c) { return textValue(c.font().name); }},
      {"FontSize", kLettered, [](const Control& c) { return single(c.font().size); }},
      {"FontBold", kLettered, [](const Control& c) { return boolean(c.font().bold()); }},
      {"FontItalic", kLettered, [](const Control& c) { return boolean(c.font().italic); }},
      {"FontWeight", kLettered, [](const Control& c) { return number(c.font().weight); }},
      {"Alignment", kLabel | kText | kCheck, [](const Control& c) { return number(static_cast<int>(c.alignment())); }},
      {"Picture", kImage | kPicture | kButton, [](const Control& c) { return textValue(c.picture()); }},
      {"Stretch", kImage, [](const Control& c) { return boolean(c.stretch()); }},
      {"MousePointer", kPlaced & ~kShape,
       [](const Control& c) { return number(static_cast<int>(c.mousePointer())); }},
      {"TabIndex", kButton | kText | kPicture | kFrame | kCombo | kCheck,
       [](const Control& c) { return number(c.tabIndex()); }},
      {"TabStop", kButton | kText | kPicture | kCombo | kCheck, [](const Control& c) { return boolean(c.tabStop()); }},
      {"Value", kCheck, [](const Control& c) { return number(c.value()); }},
      {"ListCount", kCombo, [](const Control& c) { return number(c.listCount()); }},
      {"ListIndex", kCombo, [](const Control& c) { return number(c.listIndex()); }},
      {"Interval", kTimer, [](const Control& c) { return number(c.interval()); }},
      {"MultiLine", kText, [](const Control& c) { return boolean(c.multiLine()); }},
      {"Locked", kText | kCombo, [](const Control& c) { return boolean(c.locked()); }},
      {"Style", kCombo | kButton | kCheck, [](const Control& c) { return number(c.style()); }},
      {"Shape", kShape, [](const Control& c) { return number(static_cast<int>(c.shape())); }},
      {"FillStyle", kShape, [](const Control& c) { return number(c.filled() ? 0 : 1); }},
      {"FillColor", kShape, [](const Control& c) { return colour(c.fillColor()); }},
      {"BorderColor", kShape | kLine, [](const Control& c) { return colour(c.borderColor()); }},
      {"BorderWidth", kShape | kLine, [](const Control& c) { return number(c.borderWidth()); }},
      {"X1", kLine, [](const Control& c) { return single(c.x1()); }},
      {"Y1", kLine, [](const Control& c) { return single(c.y1()); }},
      {"X2", kLine, [](const Control& c) { return single(c.x2()); }},
      {"Y2", kLine, [](const Control& c) { return single(c.y2()); }},
  };
  return entries;
}

}  // namespace

std::optional<PropertyValue> readProperty(const Control& c, std::string_view property) {
  // List(i): one entry of a combo's list.
  if (property.size() > 5 && property.substr(0, 5) == "List(" && property.back() == ')') {
    if (c.kind() != Kind::ComboBox) return std::nullopt;
    // "List(12)" has 8 characters, so substr(5, 2) leaves "12". The length test above keeps size()
    // - 6 from wrapping below zero.
    const auto i = parseInt32(property.substr(5, property.size() - 6));
    if (!i) return std::nullopt;
    // A number outside the list reads as empty text, while an index that does not parse gives
    // nothing.
    if (i.value < 0 || i.value >= c.listCount()) return textValue("");
    return textValue(c.list()[static_cast<std::size_t>(i.value)]);
  }
  // Names must match exactly, case included. A name that exists for other kinds only ends like an
  // unknown one, with nothing.
  for (const auto& e : table())
    if (property == e.name && (e.kinds & maskOf(c.kind()))) return e.get(c);
  return std::nullopt;
}

std::optional<PropertyValue> readWindowProperty(const Form& f, std::string_view property) {
  if (property == "Caption") return textValue(f.caption());
  if (property == "BackColor") return colour(f.backColor());
  if (property == "Picture") return textValue(f.picture());
  // Both names give the client size. windowPropertyNames leaves out the Scale forms, so they can
  // be read but are not listed.
  if (property == "Width" || property == "ScaleWidth") return single(f.clientWidth());
  if (property == "Height" || property == "ScaleHeight") return single(f.clientHeight());
  if (property == "Left") return single(f.designLeft());
  if (property == "Top") return single(f.designTop());
  if (property == "Visible") return boolean(f.isVisible());
  return std::nullopt;
}

std::vector<std::string> propertyNames(Kind kind) {
  std::vector<std::string> out;
  for (const auto& e : table())
    if (e.kinds & maskOf(kind)) out.emplace_back(e.name);
  return out;
}

std::vector<std::string> windowPropertyNames() {
  return {"Caption", "BackColor", "Picture", "Width", "Height", "Left", "Top", "Visible"};
}

std::string formatColour(Colour c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "0x%08X", static_cast<unsigned>(c));
  return buf;
}

std::string formatValue(const PropertyValue& v) {
  switch (v.type) {
    case ValueType::Bool: return v.flag ? "true" : "false";
    case ValueType::Number: return formatNumber(v.number);
    case ValueType::ColourValue: return formatColour(static_cast<Colour>(v.number));
    case ValueType::Text: return v.text;
  }
  return v.text;
}

std::optional<Colour> parseColour(std::string_view text) {
  text = trimBlanks(text);
  auto hex = [](std::string_view digits) -> std::optional<Colour> {
    // Eight digits fill 32 bits; a ninth would push the first out of the shift below.
    if (digits.empty() || digits.size() > 8) return std::nullopt;
    Colour v = 0;
    for (char ch : digits) {
      unsigned d;
      if (ch >= '0' && ch <= '9') d = static_cast<unsigned>(ch - '0');
      else if (ch >= 'a' && ch <= 'f') d = static_cast<unsigned>(ch - 'a' + 10);
      else if (ch >= 'A' && ch <= 'F') d = static_cast<unsigned>(ch - 'A' + 10);
      else return std::nullopt;
      v = (v << 4) | d;
    }
    return v;
  };
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) return hex(text.substr(2));
  if (text.size() > 2 && text[0] == '&' && (text[1] == 'H' || text[1] == 'h')) {
    text.remove_prefix(2);
    // The closing & is optional: "&HFF&" and "&HFF" both come to "FF", or 255. "&H&" leaves no
    // digits and is refused by hex.
    if (!text.empty() && text.back() == '&') text.remove_suffix(1);
    return hex(text);
  }
  const auto n = parseDouble(text);
  // The range tests come before the cast because converting an out-of-range double to an integer
  // is undefined. Comparing with the cast value then refuses fractions: 255.5 becomes 255, which
  // differs.
  if (!n || n.value < 0 || n.value > 4294967295.0 || n.value != static_cast<double>(static_cast<Colour>(n.value)))
    return std::nullopt;
  return static_cast<Colour>(n.value);
}

std::string dumpWindow(const Form& f) {
  std::ostringstream out;
  out << f.name() << (f.isLoaded() ? (f.isVisible() ? " visible" : " hidden") : " unloaded");
  // An unloaded window gets its name and state alone; its controls are not visited.
  if (!f.isLoaded()) return out.str() + "\n";
  out << " Caption=\"" << f.caption() << "\" BackColor=" << formatColour(f.backColor());
  if (!f.picture().empty()) out << " Picture=" << f.picture();
  out << "\n";
  for (const auto& c : f.controls()) {
    out << "  " << c->fullName() << " " << kindName(c->kind());
    for (const auto& name : propertyNames(c->kind())) {
      // The line already opens with the control's full name.
      if (name == "Name" || name == "Index") continue;
      const auto v = readProperty(*c, name);
      if (!v) continue;
      // Quotes keep an empty text, or one with blanks, distinct from the pair that follows.
      if (v->type == ValueType::Text) out << " " << name << "=\"" << v->text << "\"";
      else out << " " << name << "=" << formatValue(*v);
    }
    out << "\n";
  }
  return out.str();
}

}  // namespace forms
