#include "desktop/services.h"

#include <QDesktopServices>
#include <QSettings>
#include <QUrl>

namespace desktop {

void DesktopWebOpener::open(const std::string& address) {
  // An address written without its scheme in the settings still opens.
  const QUrl url = QUrl::fromUserInput(QString::fromStdString(address));
  if (!url.isValid() || url.isLocalFile()) return;
  QDesktopServices::openUrl(url);  // its outcome is not the windows' concern
}

forms::WebAddresses loadWebAddresses() {
  forms::WebAddresses addresses;
  const QSettings s(QSettings::IniFormat, QSettings::UserScope, "girolandia", "girolandia");
  for (const auto page : {forms::WebPage::Organiser, forms::WebPage::Maker, forms::WebPage::MakerSecond,
                          forms::WebPage::PrintableCards}) {
    const QString key = QStringLiteral("web/") + QString::fromLatin1(forms::webPageKey(page));
    const QString value = s.value(key).toString().trimmed();
    if (!value.isEmpty()) addresses.of(page) = value.toStdString();
  }
  return addresses;
}

QString settingsFile() {
  const QSettings s(QSettings::IniFormat, QSettings::UserScope, "girolandia", "girolandia");
  return s.fileName();
}

}  // namespace desktop
