#pragma once
// Properties by their designer names, for scripts and for anyone who wants
// to see a window as its controls hold it.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/control.h"
#include "forms/text.h"

namespace forms {

class Form;

enum class ValueType { Bool, Number, ColourValue, Text };

struct PropertyValue {
  ValueType type = ValueType::Text;
  bool flag = false;
  double number = 0;
  std::string text;
  Precision precision = Precision::Exact;
};


// Nothing when the control of that kind has no such property. Indexed
// properties are written "List(3)".
std::optional<PropertyValue> readProperty(const Control& c, std::string_view property);
std::optional<PropertyValue> readWindowProperty(const Form& f, std::string_view property);
std::vector<std::string> propertyNames(Kind kind);
std::vector<std::string> windowPropertyNames();

// "true", "0x000080FF", "500", or the text itself.
std::string formatValue(const PropertyValue& v);
std::string formatColour(Colour c);

// A colour written 0x00BBGGRR, &H00BBGGRR& or as a decimal number.
std::optional<Colour> parseColour(std::string_view text);

// Every control of a window with its properties, one line each.
std::string dumpWindow(const Form& f);

}  // namespace forms
