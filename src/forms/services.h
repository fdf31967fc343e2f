#pragma once
// What the windows ask of the desktop outside their own controls: the beep,
// the opening of a web page in the default browser and the decoding of the
// picture files they load.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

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

class Control;
struct JpegFrame;

// Decodes picture files as the desktop will show them. The windows ask it as
// they load the files, so that one the desktop cannot show (a table its
// decoder refuses, a decoding past what the load has left of its memory or
// of its time) is named like a missing one. Headless there is none: a file
// is as good as its JPEG header.
class PictureDecoder {
 public:
  enum class Outcome { Refused, TooLarge, Decoded };
  struct Job {
    const Control* control;                    // the box the picture is for
    std::shared_ptr<const std::string> bytes;  // the file as read
    const JpegFrame* frame;                    // what the load read of it, so that it is walked once
    Outcome outcome = Outcome::Refused;
  };
  virtual ~PictureDecoder() = default;
  // Decodes the files of one load, taking at most allowance bytes for them
  // all at the peak, the pictures decoded included, and at most work
  // nanoseconds (see jpegDecodingWork) until the last is decoded: a file
  // whose decoding would take more of either than is left is refused before
  // anything is decoded.
  virtual void decode(std::vector<Job>& jobs, std::uint64_t allowance, std::uint64_t work) = 0;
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
