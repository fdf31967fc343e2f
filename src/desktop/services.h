#pragma once
// The desktop's services for a run: web pages through the desktop's own
// opener, and the addresses kept as settings.

#include <QObject>
#include <QString>
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "forms/services.h"

namespace desktop {

// Web pages open in the default browser through the desktop's opener
// (xdg-open), given the address as its one argument: no command line is
// built. What could not be opened is told, in a sentence, to failed: later
// than open(), from the event loop, since the opener runs on its own.
class DesktopWebOpener final : public forms::WebOpener {
 public:
  explicit DesktopWebOpener(std::function<void(const std::string&)> failed, std::string program = "xdg-open");
  ~DesktopWebOpener() override;
  DesktopWebOpener(const DesktopWebOpener&) = delete;
  DesktopWebOpener& operator=(const DesktopWebOpener&) = delete;

  void open(const std::string& address) override;

 private:
  struct Shared;
  std::shared_ptr<Shared> shared_;
  std::unique_ptr<QObject> context_;  // where the failures are told, in the event loop
  std::string program_;
};

// The longest address handed to the opener, in bytes. One argument of a
// program may be at most 128 KiB on Linux, and the opener hands the address
// on to the browser, some openers inside a longer argument of their own: a
// quarter of that leaves them room, and no web page needs more.
constexpr std::size_t kMaxWebAddressBytes = 32768;

// The first that holds, in this order.
enum class WebAddressFault {
  None,
  TooLong,     // longer than kMaxWebAddressBytes
  NotPlain,    // a control, separator or bidirectional character, or bytes that are no UTF-8
  Unseen,      // an invisible character or a blank other than the space
  NotWebPage,  // neither http: nor https:
  Blank,       // a space inside
  NoHost,      // no site named after "http://"
  BadSite      // a site name or a port that is none
};

// An http or https address with a host, of plain UTF-8 with no blank and no
// unseen character in it, that an opener can be given: what a web browser
// opens and nothing else (no script, share, file or other program's scheme).
WebAddressFault webAddressFault(std::string_view address);
bool isWebAddress(std::string_view address);

struct WebSettings {
  forms::WebAddresses addresses;
  // Lines of [web] that could not be used, and section lines that are
  // none, "riga N: ...": the first few, then one line counting the rest.
  std::vector<std::string> warnings;
};

// The [web] section of the settings file's text; a line ends at LF, CR LF
// or CR, and a section's line may end in a comment. Each address is taken as
// written after "=" to the end of the line, blanks around it dropped and one
// pair of double quotes around it too: "," and ";" are part of an address,
// where Qt's own INI reader would take a list or a comment. A key left
// empty or not there, or given no web page, keeps our address.
WebSettings readWebSettings(std::string_view iniText);

// The four addresses from the settings file, each defaulting to ours; what
// could not be read is told in warnings. A missing file is no fault.
forms::WebAddresses loadWebAddresses(std::vector<std::string>& warnings);
forms::WebAddresses loadWebAddressesFrom(const std::string& path, std::vector<std::string>& warnings);
// Where the settings live, to tell the user.
QString settingsFile();

}  // namespace desktop
