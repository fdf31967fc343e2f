#pragma once
// Program-wide variables by name, read by scripts as Modulo1.Name,
// Modulo1.Name(7) or Modulo1.Name(2, 5).

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "forms/text.h"

namespace forms {

class VarTable {
 public:
  using Indexes = std::vector<int>;

  void add(std::string name, const std::int16_t& v) { addComputed(std::move(name), [&v] { return formatInt(v); }); }
  void add(std::string name, const std::int32_t& v) { addComputed(std::move(name), [&v] { return formatInt(v); }); }
  void add(std::string name, const double& v) {
    addComputed(std::move(name), [&v] { return formatNumber(v); }, Precision::Double);
  }
  void add(std::string name, const bool& v) {
    addComputed(std::move(name), [&v] { return std::string(v ? "true" : "false"); });
  }
  void add(std::string name, const std::string& v) { addComputed(std::move(name), [&v] { return v; }); }
  // A variable of a type of the subsystem's own, read as the text it gives.
  void addComputed(std::string name, std::function<std::string()> text, Precision precision = Precision::Exact) {
    Var var;
    var.precision = precision;
    var.get = [t = std::move(text)](const Indexes&) -> std::optional<std::string> { return t(); };
    insert(std::move(name), std::move(var));
  }

  // An array whose first element has the given index: Name(i).
  template <class T, std::size_t N>
  void addArray(std::string name, const std::array<T, N>& a, int base = 0) {
    Var var;
    var.dimensions = 1;
    var.precision = precisionOf<T>();
    var.get = [&a, base](const Indexes& i) -> std::optional<std::string> {
      const T* v = element(a, i[0] - base);
      return v ? std::optional<std::string>(text(*v)) : std::nullopt;
    };
    insert(std::move(name), std::move(var));
  }

  // A table of two dimensions, both counted from the given base: Name(i, j).
  template <class T, std::size_t M, std::size_t N>
  void addTable(std::string name, const std::array<std::array<T, N>, M>& a, int base = 0) {
    Var var;
    var.dimensions = 2;
    var.precision = precisionOf<T>();
    var.get = [&a, base](const Indexes& i) -> std::optional<std::string> {
      const auto* row = element(a, i[0] - base);
      const T* v = row ? element(*row, i[1] - base) : nullptr;
      return v ? std::optional<std::string>(text(*v)) : std::nullopt;
    };
    insert(std::move(name), std::move(var));
  }

  bool contains(std::string_view name) const { return vars_.find(name) != vars_.end(); }
  // Nothing when there is no such variable, or the indexes do not fit it.
  std::optional<std::string> read(std::string_view name, const Indexes& indexes = {}) const {
    const auto it = vars_.find(name);
    if (it == vars_.end() || it->second.dimensions != indexes.size()) return std::nullopt;
    return it->second.get(indexes);
  }
  // How finely the variable's numbers compare; Exact for an unknown name.
  Precision precision(std::string_view name) const {
    const auto it = vars_.find(name);
    return it == vars_.end() ? Precision::Exact : it->second.precision;
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& [n, v] : vars_) out.push_back(n);
    return out;
  }

 private:
  struct Var {
    std::size_t dimensions = 0;
    Precision precision = Precision::Exact;
    std::function<std::optional<std::string>(const Indexes&)> get;
  };
  // Two parts of the program naming one variable alike is a programming
  // error: one of them would be unreadable.
  void insert(std::string name, Var var) {
    if (!vars_.emplace(name, std::move(var)).second)
      throw std::logic_error("program-wide variable declared twice: " + name);
  }
  template <class T>
  static constexpr Precision precisionOf() {
    if constexpr (std::is_same_v<T, float>) return Precision::Single;
    else if constexpr (std::is_floating_point_v<T>) return Precision::Double;
    else return Precision::Exact;
  }
  template <class A>
  static const typename A::value_type* element(const A& a, int i) {
    return i >= 0 && static_cast<std::size_t>(i) < a.size() ? &a[static_cast<std::size_t>(i)] : nullptr;
  }
  template <class T>
  static std::string text(const T& v) {
    if constexpr (std::is_floating_point_v<T>) return formatNumber(static_cast<double>(v));
    else if constexpr (std::is_same_v<T, std::string>) return v;
    else return formatInt(static_cast<long long>(v));
  }
  std::map<std::string, Var, std::less<>> vars_;
};

// The program-wide variables, made of parts: each part is a struct of one
// subsystem's own that names its members in describe(VarTable&). Scripts
// read every part from the one table; a window reaches only its own part,
// by that part's type (Run::vars), and names no other subsystem's variables.
template <class... Parts>
struct Module : Parts... {
  VarTable table() const {
    VarTable t;
    (Parts::describe(t), ...);
    return t;
  }
  // Where each part lies in the whole.
  void locate(std::map<std::type_index, void*>& at) {
    ((at[std::type_index(typeid(Parts))] = static_cast<Parts*>(this)), ...);
  }
};

}  // namespace forms
