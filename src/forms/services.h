#pragma once
// What the windows ask of the desktop outside their own controls: the beep
// and the opening of a web page in the default browser.

#include <string>

namespace forms {

class Beeper {
 public:
  virtual ~Beeper() = default;
  virtual void beep() = 0;
};

class WebOpener {
 public:
  virtual ~WebOpener() = default;
  // Hands the address to the desktop as it stands; the outcome is ignored.
  virtual void open(const std::string& address) = 0;
};

// The kinds of page the program opens, each with one address setting.
enum class WebPage { Organiser, Maker, MakerSecond, PrintableCards };

const char* webPageKey(WebPage page);  // "organiser", "maker", "maker2", "cards"

struct WebAddresses {
  std::string organiser = "https://www.campionato-girolandia.example/";
  std::string maker = "https://www.ludoteca-zuzovar.example/";
  std::string makerSecond = "https://giochi.zuzovar.example/";
  std::string printableCards = "https://giochi.zuzovar.example/memo/";

  const std::string& of(WebPage page) const;
  std::string& of(WebPage page);
};

class NoBeeper final : public Beeper {
 public:
  void beep() override {}
};

class NoWebOpener final : public WebOpener {
 public:
  void open(const std::string&) override {}
};

}  // namespace forms
