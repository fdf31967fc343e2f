#include "forms/whole_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace forms {

WholeFile readWholeFile(const std::filesystem::path& path, std::uintmax_t maxBytes) {
  WholeFile out;
  const auto fail = [&out](int error) {
    out.state = WholeFileState::Failed;
    out.error = error;
    return out;
  };
  // Without O_NONBLOCK the open of a pipe waits for a writer, for ever.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return errno == ENOENT ? out : fail(errno);
  struct Closer {
    int fd;
    ~Closer() { ::close(fd); }
  } closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) return fail(errno);
  if (S_ISDIR(st.st_mode)) {
    out.state = WholeFileState::Folder;
    return out;
  }
  if (!S_ISREG(st.st_mode)) {
    out.state = WholeFileState::NotPlain;
    return out;
  }
  out.state = WholeFileState::TooLarge;
  if (static_cast<std::uintmax_t>(st.st_size) > maxBytes) return out;
  const auto bound = static_cast<std::size_t>(maxBytes);
  std::string& bytes = out.bytes;
  bytes.resize(static_cast<std::size_t>(st.st_size));
  std::size_t got = 0;
  // Read to the end, which a file growing meanwhile may move; one byte past
  // the bound is enough to refuse it.
  for (;;) {
    if (got == bytes.size()) {
      if (bytes.size() > bound) break;
      bytes.resize(std::min<std::size_t>(bytes.size() + 65536, bound + 1));
    }
    const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail(errno);
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  bytes.resize(got);
  if (got > bound) {
    bytes.clear();
    return out;
  }
  out.state = WholeFileState::Read;
  return out;
}

}  // namespace forms
