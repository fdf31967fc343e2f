#pragma once
// The desktop's services for a run: web pages through the desktop's own
// opener, and the addresses kept as settings.

#include <QString>
#include <string>
#include <string_view>
#include <vector>

#include "forms/services.h"

namespace desktop {

class DesktopWebOpener final : public forms::WebOpener {
 public:
  // The address goes to the default browser as a URL; no command is built.
  void open(const std::string& address) override;
};

// An http or https address with a host: what a web browser opens and
// nothing else (no script, share, file or other program's scheme).
bool isWebAddress(std::string_view address);

struct WebSettings {
  forms::WebAddresses addresses;
  // Lines of [web] that could not be used, "line N: ...": the first few,
  // then one line counting the rest.
  std::vector<std::string> warnings;
};

// The [web] section of the settings file's text. Each address is taken as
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
