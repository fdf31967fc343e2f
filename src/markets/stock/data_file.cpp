#include "markets/stock/data_file.h"

namespace markets::stock {

namespace {

std::string file(std::string_view path) { return "Il file " + std::string(path); }
constexpr const char* kKept = ": i dati restano vuoti e il file non viene sovrascritto.";

}  // namespace

Loaded loadValues(const forms::DriveC& drive, std::string_view path, std::size_t count,
                  const std::function<std::size_t(const std::vector<std::string>&)>& take) {
  const forms::ReadValues read = forms::readValues(drive, path, count);
  Loaded out;
  switch (read.status) {
    case forms::ReadStatus::Missing:
      out.state = FileState::Missing;
      out.message = file(path) + " non c'è: i dati sono vuoti. Il primo salvataggio lo crea.";
      out.brief = file(path) + " non c'è.";
      return out;
    case forms::ReadStatus::Unreadable:
      out.state = FileState::Unreadable;
      out.message = file(path) + " non si può leggere" + kKept;
      out.brief = file(path) + " non si può leggere.";
      return out;
    case forms::ReadStatus::Short:
      out.state = FileState::Unreadable;
      out.message = file(path) + " è incompleto (" + std::to_string(read.values.size()) + " valori su " +
                    std::to_string(count) + ")" + kKept;
      out.brief = file(path) + " è incompleto.";
      return out;
    case forms::ReadStatus::Ok: break;
  }
  if (const std::size_t bad = take(read.values); bad != 0) {
    out.state = FileState::Unreadable;
    out.message = file(path) + ", valore n. " + std::to_string(bad) + " (\"" + read.values[bad - 1].substr(0, 20) +
                  "\"): non è un numero valido" + kKept;
    out.brief = file(path) + " ha un valore non valido (n. " + std::to_string(bad) + ").";
    return out;
  }
  out.state = FileState::Ok;
  return out;
}

std::string saveValues(const forms::DriveC& drive, std::string_view folder, std::string_view path,
                       const forms::SequentialWriter& lines, FileState loaded) {
  if (loaded == FileState::Unreadable)
    return file(path) + " non si è potuto leggere: non viene sovrascritto. Nulla è cambiato.";
  if (!drive.folderExists(folder) && !drive.makeFolder(folder))
    return "Non si può creare la cartella " + std::string(folder) + ": nulla è cambiato.";
  if (!lines.save(drive, path)) return "Salvataggio non riuscito su " + std::string(path) + ": nulla è cambiato.";
  return {};
}

}  // namespace markets::stock
