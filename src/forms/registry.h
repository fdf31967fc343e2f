#pragma once
// Every window class of the program, by designer name.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace forms {

class Form;
class Run;

class Registry {
 public:
  using Factory = std::function<std::unique_ptr<Form>(Run&)>;

  // A name registered twice is a programming error and throws.
  void add(std::string name, Factory factory);
  template <class W>
  void add(std::string name) {
    add(std::move(name), [](Run& run) { return std::unique_ptr<Form>(new W(run)); });
  }
  bool contains(std::string_view name) const { return factories_.find(name) != factories_.end(); }
  const Factory* find(std::string_view name) const;
  std::vector<std::string> names() const;

 private:
  std::map<std::string, Factory, std::less<>> factories_;
};

}  // namespace forms
