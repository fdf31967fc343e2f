#pragma once
// Program-wide variables by name, read by scripts as Modulo1.Name or
// Modulo1.Name(7).

#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "forms/text.h"

namespace forms {

class VarTable {
 public:
  void add(std::string name, const std::int16_t& v) { addScalar(std::move(name), [&v] { return formatInt(v); }); }
  void add(std::string name, const std::int32_t& v) { addScalar(std::move(name), [&v] { return formatInt(v); }); }
  void add(std::string name, const double& v) { addScalar(std::move(name), [&v] { return formatNumber(v); }); }
  void add(std::string name, const bool& v) {
    addScalar(std::move(name), [&v] { return std::string(v ? "true" : "false"); });
  }
  void add(std::string name, const std::string& v) { addScalar(std::move(name), [&v] { return v; }); }

  // An array whose first element has the given index.
  template <class T, std::size_t N>
  void addArray(std::string name, const std::array<T, N>& a, int base = 0) {
    Var var;
    var.isArray = true;
    var.get = [&a, base](std::optional<int> i) -> std::optional<std::string> {
      if (!i || *i < base || static_cast<std::size_t>(*i - base) >= N) return std::nullopt;
      const T& v = a[static_cast<std::size_t>(*i - base)];
      if constexpr (std::is_floating_point_v<T>) return formatNumber(static_cast<double>(v));
      else if constexpr (std::is_same_v<T, std::string>) return v;
      else return formatInt(static_cast<long long>(v));
    };
    vars_[std::move(name)] = std::move(var);
  }

  bool contains(std::string_view name) const { return vars_.find(name) != vars_.end(); }
  bool isArray(std::string_view name) const {
    const auto it = vars_.find(name);
    return it != vars_.end() && it->second.isArray;
  }
  // Nothing when there is no such variable, or the index is missing or out of range.
  std::optional<std::string> read(std::string_view name, std::optional<int> index = {}) const {
    const auto it = vars_.find(name);
    if (it == vars_.end()) return std::nullopt;
    if (it->second.isArray != index.has_value()) return std::nullopt;
    return it->second.get(index);
  }
  std::vector<std::string> names() const {
    std::vector<std::string> out;
    for (const auto& [n, v] : vars_) out.push_back(n);
    return out;
  }

 private:
  struct Var {
    bool isArray = false;
    std::function<std::optional<std::string>(std::optional<int>)> get;
  };
  void addScalar(std::string name, std::function<std::string()> get) {
    Var var;
    var.get = [g = std::move(get)](std::optional<int>) -> std::optional<std::string> { return g(); };
    vars_[std::move(name)] = std::move(var);
  }
  std::map<std::string, Var, std::less<>> vars_;
};

}  // namespace forms
