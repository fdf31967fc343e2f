/*
 * Keeps window factories in a map sorted by name, so names() comes out in that order rather than
 * in order of registration, beside the one function that makes the shared variables.
 */
#include "forms/registry.h"

#include <stdexcept>

namespace forms {

void Registry::add(std::string name, Factory factory) {
  // Checked first because emplace would silently keep the earlier factory.
  if (factories_.count(name)) throw std::logic_error("window " + name + " registered twice");
  factories_.emplace(std::move(name), std::move(factory));
}

const Registry::Factory* Registry::find(std::string_view name) const {
  const auto it = factories_.find(name);
  return it == factories_.end() ? nullptr : &it->second;
}

void Registry::setVariables(std::function<Variables()> make) {
  if (variables_) throw std::logic_error("program-wide variables set twice");
  variables_ = std::move(make);
}

std::vector<std::string> Registry::names() const {
  std::vector<std::string> out;
  for (const auto& [name, factory] : factories_) out.push_back(name);
  return out;
}

}  // namespace forms
