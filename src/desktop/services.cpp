#include "desktop/services.h"

#include <QDesktopServices>
#include <QFile>
#include <QSettings>
#include <QUrl>
#include <array>

namespace desktop {

void DesktopWebOpener::open(const std::string& address) {
  // An address written without its scheme in the settings still opens.
  const QUrl url = QUrl::fromUserInput(QString::fromStdString(address));
  if (!url.isValid() || url.isLocalFile()) return;
  QDesktopServices::openUrl(url);  // its outcome is not the windows' concern
}

namespace {

std::string_view trimmed(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

constexpr std::array kPages = {forms::WebPage::Organiser, forms::WebPage::Maker, forms::WebPage::MakerSecond,
                               forms::WebPage::PrintableCards};

}  // namespace

WebSettings readWebSettings(std::string_view text) {
  WebSettings out;
  if (text.substr(0, 3) == "\xEF\xBB\xBF") text.remove_prefix(3);
  bool inWeb = false;
  int number = 0;
  while (!text.empty()) {
    const auto end = text.find('\n');
    const std::string_view line = trimmed(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++number;
    if (line.empty() || line.front() == ';' || line.front() == '#') continue;
    const auto warn = [&](const std::string& what) {
      out.warnings.push_back("line " + std::to_string(number) + ": " + what);
    };
    if (line.front() == '[') {
      inWeb = line == "[web]";
      continue;
    }
    if (!inWeb) continue;
    const auto eq = line.find('=');
    if (eq == std::string_view::npos) {
      warn("no \"=\" in \"" + std::string(line) + "\"");
      continue;
    }
    const std::string_view key = trimmed(line.substr(0, eq));
    std::string_view value = trimmed(line.substr(eq + 1));
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    const forms::WebPage* page = nullptr;
    for (const auto& p : kPages)
      if (key == forms::webPageKey(p)) page = &p;
    if (!page) {
      warn("unknown key \"" + std::string(key) + "\" in [web]");
      continue;
    }
    if (!value.empty()) out.addresses.of(*page) = std::string(value);
  }
  return out;
}

forms::WebAddresses loadWebAddresses(std::vector<std::string>& warnings) {
  const QString name = settingsFile();
  QFile file(name);
  if (!file.exists()) return {};
  if (!file.open(QIODevice::ReadOnly)) {
    warnings.push_back(name.toStdString() + " cannot be read: " + file.errorString().toStdString());
    return {};
  }
  const QByteArray bytes = file.readAll();
  WebSettings s = readWebSettings(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
  for (const std::string& w : s.warnings) warnings.push_back(name.toStdString() + ": " + w);
  return s.addresses;
}

QString settingsFile() {
  const QSettings s(QSettings::IniFormat, QSettings::UserScope, "girolandia", "girolandia");
  return s.fileName();
}

}  // namespace desktop
