/*
 * Translates an errno value into a short Italian phrase through a single switch, with no state.
 * The phrases start in lower case and carry no full stop, so they can be set into a longer
 * message; errors with the same meaning for the user share one.
 */
#include "forms/system_cause.h"

#include <cerrno>

namespace forms {

std::string systemCause(int error) {
  switch (error) {
    case ENOSPC: return "il disco è pieno";
    case EDQUOT: return "lo spazio concesso sul disco è finito";
    case EACCES:
    case EPERM: return "permesso negato";
    case EROFS: return "il disco è di sola lettura";
    case EFBIG: return "il file supera la dimensione permessa";
    case EIO: return "errore del disco";
    case ENOENT: return "non c'è";
    case ENOTDIR: return "sul percorso c'è un file al posto di una cartella";
    case ELOOP: return "troppi collegamenti simbolici";
    case EISDIR: return "è una cartella";
    case EEXIST: return "c'è già un file con quel nome";
    case ENAMETOOLONG: return "nome troppo lungo";
    case EMFILE:
    case ENFILE: return "troppi file aperti";
    case E2BIG: return "l'elenco degli argomenti è troppo lungo";
    case ENOMEM: return "memoria insufficiente";
    case ENOEXEC: return "non è un programma eseguibile";
    case ETXTBSY: return "il file è in uso";
    // On Linux EWOULDBLOCK equals EAGAIN, and ENOTSUP equals EOPNOTSUPP, so a further case for
    // either would be a duplicate label and not compile.
    case EAGAIN: return "risorsa momentaneamente non disponibile";
    case EBUSY: return "la risorsa è occupata";
    case EINTR: return "operazione interrotta";
    case EXDEV: return "i due percorsi stanno su dischi diversi";
    case ENXIO:
    case ENODEV: return "il dispositivo non c'è";
    case ESTALE: return "il file di rete non è più valido";
    case ETIMEDOUT: return "tempo scaduto";
    case EINVAL: return "valore non valido";
    case ENOTEMPTY: return "la cartella non è vuota";
    case EMLINK: return "troppi collegamenti al file";
    case ENOSYS:
    case EOPNOTSUPP: return "operazione non permessa da questo sistema";
    // The number keeps an unlisted error identifiable: 9999 gives "errore di sistema n. 9999".
    default: return "errore di sistema n. " + std::to_string(error);
  }
}

}  // namespace forms
