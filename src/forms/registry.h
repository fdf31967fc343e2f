#pragma once
// Every window class of the program, by designer name, and the program-wide
// variables that its windows share.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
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

  // The program-wide variables: one object of M (a forms::Module) for each
  // run, with where each of its parts lies, so that a window reaches its
  // subsystem's part by that part's type alone. Set twice is a programming
  // error and throws.
  struct Variables {
    std::shared_ptr<void> object;
    std::map<std::type_index, void*> parts;
  };
  template <class M>
  void setVariables() {
    setVariables([] {
      auto m = std::make_shared<M>();
      Variables v;
      v.parts[std::type_index(typeid(M))] = m.get();
      m->locate(v.parts);
      v.object = std::move(m);
      return v;
    });
  }
  // None when the program set none.
  Variables makeVariables() const { return variables_ ? variables_() : Variables{}; }

 private:
  void setVariables(std::function<Variables()> make);

  std::map<std::string, Factory, std::less<>> factories_;
  std::function<Variables()> variables_;
};

}  // namespace forms
