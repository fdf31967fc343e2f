#pragma once
// The desktop's services for a run: web pages through the desktop's own
// opener, and the addresses kept as settings.

#include <QString>

#include "forms/services.h"

namespace desktop {

class DesktopWebOpener final : public forms::WebOpener {
 public:
  // The address goes to the default browser as a URL; no command is built.
  void open(const std::string& address) override;
};

// The four addresses from the settings file, each defaulting to ours.
forms::WebAddresses loadWebAddresses();
// Where the settings live, to tell the user.
QString settingsFile();

}  // namespace desktop
