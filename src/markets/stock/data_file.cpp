/*
 * Reads a data file through a caller's check and saves it back, turning each outcome of the file
 * layer into an Italian message and a shorter brief. A load yields a DataFile whose state and
 * stamp decide what a later save may do: Unreadable blocks it, Missing lets it create the folder,
 * and the stamp tells whether the file has changed meanwhile. A save that succeeds updates that
 * same DataFile, so a window has to pass the one it loaded and keep it for the next save.
 */
#include "markets/stock/data_file.h"

#include "forms/system_cause.h"

#include <cerrno>

namespace markets::stock {

using forms::systemCause;

namespace {

std::string file(std::string_view path) { return "Il file " + std::string(path); }
// Ends the message of each load that leaves the file Unreadable. The promise not to overwrite is
// kept by saveValues, which refuses that state; a brief goes without it.
constexpr const char* kKept = ": i dati restano vuoti e il file non viene sovrascritto.";

struct Words {
  std::string message, brief;
};

// What stands in a data file's place, said as the user would look for it.
Words problemWords(const forms::ReadValues& read, std::string_view path) {
  const std::string f = file(path);
  // For things that are no file at all: Folder gives "Il file ... è una cartella, non un file"
  // plus kKept, and the brief stops after "una cartella".
  const auto thing = [&](const char* what) {
    return Words{f + " è " + what + ", non un file" + kKept, f + " è " + what + "."};
  };
  switch (read.problem) {
    case forms::FileProblem::Folder: return thing("una cartella");
    case forms::FileProblem::Pipe: return thing("una pipe");
    case forms::FileProblem::Device: return thing("un dispositivo");
    case forms::FileProblem::Socket: return thing("un socket");
    case forms::FileProblem::Link: return thing("un collegamento simbolico");
    case forms::FileProblem::DanglingLink:
      return {f + " è un collegamento a un file che non c'è" + kKept, f + " è un collegamento a nulla."};
    case forms::FileProblem::LoopingLink:
      return {f + " è un collegamento che rimanda a se stesso" + kKept, f + " è un collegamento circolare."};
    // From here to FolderDenied the fault lies in a folder on the way, so the words name
    // read.where, not just the file.
    case forms::FileProblem::FolderIsAFile:
      return {f + " non si raggiunge: " + read.where + " non è una cartella" + kKept,
              read.where + " non è una cartella."};
    case forms::FileProblem::FolderLinkDangling:
      return {f + " non si raggiunge: " + read.where + " è un collegamento a una cartella che non c'è" + kKept,
              read.where + " è un collegamento a nulla."};
    case forms::FileProblem::FolderLinkLooping:
      return {f + " non si raggiunge: " + read.where + " è un collegamento che rimanda a se stesso" + kKept,
              read.where + " è un collegamento circolare."};
    case forms::FileProblem::FolderDenied:
      return {f + " non si raggiunge: la cartella " + read.where + " non si può leggere (permesso negato)" + kKept,
              "La cartella " + read.where + " non si può leggere."};
    case forms::FileProblem::Denied:
      return {f + " non si può leggere (permesso negato)" + kKept, f + " non si può leggere."};
    case forms::FileProblem::NotOnDrive:
      return {f + " non è sul disco C" + kKept, f + " non è sul disco C."};
    // These have no wording of their own and leave the switch for the general sentence, which
    // gives the system's cause from read.error.
    case forms::FileProblem::None:
    case forms::FileProblem::Missing:
    case forms::FileProblem::Failed: break;
  }
  return {f + " non si può leggere (" + systemCause(read.error) + ")" + kKept, f + " non si può leggere."};
}

}  // namespace

Loaded loadValues(const forms::DriveC& drive, std::string_view folder, std::string_view path, std::size_t count,
                  forms::Split split, const Take& take) {
  // Both are filled by the callback during the read and used after it, in the Refused case. The
  // text take returns must therefore outlive the call, as a string literal does.
  const char* reason = nullptr;
  std::string refused;
  const forms::ReadValues read = forms::readValues(drive, path, count, split, [&](std::size_t n, std::string& v) {
    reason = take(n, v);
    // Keeps the start of the value for the message: of 25 bytes, the first 20 are quoted.
    if (reason) refused = v.substr(0, 20);
    return reason == nullptr;
  });
  Loaded out;
  out.file.path = std::string(path);
  out.file.folder = std::string(folder);
  out.file.stamp = read.stamp;
  out.byteOrderMark = read.byteOrderMark;
  // Set before the switch, so that a path has to claim Ok or Missing explicitly; whatever else
  // happens, saveValues will not replace the file.
  out.file.state = FileState::Unreadable;
  const std::string f = file(path);
  switch (read.status) {
    case forms::ReadStatus::Ok: out.file.state = FileState::Ok; return out;
    case forms::ReadStatus::Missing:
      out.file.state = FileState::Missing;
      // No file was read, so the stamp goes back to its default before a first save hands it on.
      out.file.stamp = {};
      out.message = f + " non c'è: i dati sono vuoti. Il primo salvataggio lo crea.";
      out.brief = f + " non c'è.";
      return out;
    case forms::ReadStatus::Unreadable: {
      Words w = problemWords(read, path);
      out.message = std::move(w.message);
      out.brief = std::move(w.brief);
      return out;
    }
    case forms::ReadStatus::ReadError:
      out.message = f + " non si può leggere (" + systemCause(read.error) + ")" + kKept;
      out.brief = f + " non si può leggere.";
      return out;
    case forms::ReadStatus::Short:
      // With read.at 69990 and count 70000 this reads "(69990 valori su 70000)".
      out.message = f + " è incompleto (" + std::to_string(read.at) + " valori su " + std::to_string(count) + ")" +
                    kKept;
      out.brief = f + " è incompleto.";
      return out;
    case forms::ReadStatus::TooLong:
      out.message = f + ", riga n. " + std::to_string(read.at) + ": troppo lunga per un file di dati" + kKept;
      out.brief = f + " ha una riga troppo lunga (n. " + std::to_string(read.at) + ").";
      return out;
    case forms::ReadStatus::TwoValues:
      out.message = f + ", riga n. " + std::to_string(read.at) + " (\"" + read.text +
                    "\"): una riga tiene un solo valore" + kKept;
      out.brief = f + " ha più valori in una riga (n. " + std::to_string(read.at) + ").";
      return out;
    case forms::ReadStatus::Refused:
      out.message = f + ", valore n. " + std::to_string(read.at) + " (\"" + refused + "\"): " + reason + kKept;
      out.brief = f + " ha un valore non valido (n. " + std::to_string(read.at) + ").";
      return out;
  }
  return out;
}

Saved saveValues(const forms::DriveC& drive, DataFile& data, const forms::SequentialWriter& lines) {
  Saved out;
  const std::string f = file(data.path);
  // Leaves done false; a caller knows a refusal by that, not by the presence of a message.
  const auto refuse = [&](std::string message, std::string brief) {
    out.message = std::move(message);
    out.brief = std::move(brief);
    return out;
  };
  // Checked before anything touches the disk, so not even a folder is made.
  if (data.state == FileState::Unreadable)
    return refuse(f + " non si è potuto leggere: non viene sovrascritto. Nulla è cambiato.",
                  f + " non si è potuto leggere: nulla è cambiato.");
  // A folder made for a first save stays when the save fails: the message
  // says so in place of "nothing changed".
  bool madeFolder = false;
  // Only a first save makes the folder. If the folder of a file already read has vanished, it is
  // not made again here.
  if (data.state == FileState::Missing && !drive.folderExists(data.folder)) {
    int error = 0;
    if (!drive.makeFolder(data.folder, &error)) {
      const std::string m = "Non si può creare la cartella " + data.folder + " (" + systemCause(error) +
                            "): nulla è cambiato.";
      return refuse(m, m);
    }
    madeFolder = true;
  }
  // Both endings follow a colon, hence the small letter. They differ because a folder just made is
  // a change the user should hear of.
  const std::string unchanged =
      madeFolder ? "il file non è stato creato; resta la cartella " + data.folder + ", creata ora."
                 : std::string("nulla è cambiato.");
  const std::string unchangedBrief =
      madeFolder ? "resta solo la cartella " + data.folder + "." : std::string("nulla è cambiato.");
  const forms::SaveOutcome saved = lines.save(drive, data.path, data.stamp);
  switch (saved.status) {
    case forms::SaveStatus::Saved:
    // An unconfirmed write still counts as done: the new content is in place, and the message only
    // adds a warning. Callers must test done before they take a message for a failure.
    case forms::SaveStatus::SavedUnsynced:
      out.done = true;
      // Without the new state and stamp, the window's next save would be compared with the file as
      // it was before this one and take its own write for someone else's.
      data.state = FileState::Ok;
      data.stamp = saved.stamp;
      if (saved.status == forms::SaveStatus::SavedUnsynced) {
        const std::string cause = systemCause(saved.error);
        out.message = "Salvato su " + data.path + ", ma il sistema non conferma che sia già sul disco (" + cause +
                      "): se il computer si spegne ora, potrebbe tornare la versione precedente.";
        out.brief = "Salvato, ma il disco non conferma la scrittura (" + cause + ").";
      }
      return out;
    // The stamp is left as it was, so pressing save again does not get round the refusal; the file
    // has to be read again first.
    case forms::SaveStatus::Changed: return changedBehind(data);
    case forms::SaveStatus::ReadOnly:
      return refuse(f + " è di sola lettura: non viene sovrascritto. Nulla è cambiato.",
                    f + " è di sola lettura: nulla è cambiato.");
    case forms::SaveStatus::NoFolder: {
      const std::string m = "La cartella " + data.folder +
                            (saved.error == ENOTDIR ? " non è più una cartella" : " non c'è più") +
                            ": nulla è cambiato.";
      return refuse(m, m);
    }
    case forms::SaveStatus::Busy:
      return refuse(f + " è in salvataggio in un'altra copia del programma: " + unchanged + " Riprova tra poco.",
                    "Il file è in uso da un'altra copia del programma: riprova.");
    case forms::SaveStatus::Failed: break;
  }
  const std::string cause = " (" + systemCause(saved.error) + "): ";
  return refuse("Salvataggio non riuscito su " + data.path + cause + unchanged,
                "Salvataggio non riuscito" + cause + unchangedBrief);
}

namespace {

// What became of a file since its window read it, or looked for it and
// found none; f names it.
std::string changedSince(const DataFile& data, const std::string& f) {
  // The stamp present means the window had read a file, which was then changed; absent, it had
  // found none, and one has appeared since.
  return f + (data.stamp.present ? " è stato cambiato da quando questa finestra l'ha letto"
                                 : " è stato creato da quando questa finestra l'ha cercato") +
         " (forse da un'altra copia del programma)";
}

std::string reopen(const DataFile& data) {
  return data.stamp.present ? "Riapri la finestra per leggerlo com'è ora." : "Riapri la finestra per leggerlo.";
}

}  // namespace

// Takes data as const and returns done false: it only words the refusal, and windows can use it
// without trying a save.
Saved changedBehind(const DataFile& data) {
  const std::string f = file(data.path);
  Saved out;
  out.message = changedSince(data, f) + ": non viene sovrascritto. " + reopen(data);
  out.brief = f + (data.stamp.present ? " è stato cambiato" : " è stato creato") +
              " dopo la lettura: non viene sovrascritto.";
  return out;
}

// Here the file is named in mid-sentence, so "il file" is written small instead of coming from
// file(). With what "Il giorno 5 non è stato letto" the text runs "Il giorno 5 non è stato letto:
// il file ... è stato cambiato". Pass the DataFile of the earlier read, since its stamp picks the
// wording.
std::string changedBeforeRead(const DataFile& data, const std::string& what) {
  return what + ": " + changedSince(data, "il file " + data.path) + ". " + reopen(data);
}

}  // namespace markets::stock
