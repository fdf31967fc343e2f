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
  constexpr std::size_t kGrowth = 65536;
  std::string& bytes = out.bytes;
  // Room for the step past the end taken once: reaching the end of a file
  // that did not grow moves nothing, and never holds its bytes twice.
  const auto size = static_cast<std::size_t>(st.st_size);
  bytes.reserve(std::min(size + kGrowth, bound + 1));
  bytes.resize(size);
  std::size_t got = 0;
  // Read to the end, which a file growing meanwhile may move; one byte past
  // the bound is enough to refuse it.
  for (;;) {
    if (got == bytes.size()) {
      if (bytes.size() > bound) break;
      bytes.resize(std::min(bytes.size() + kGrowth, bound + 1));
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

bool writeAll(int fd, std::string_view bytes, int& error) {
  const char* at = bytes.data();
  std::size_t left = bytes.size();
  while (left > 0) {
    const ssize_t n = ::write(fd, at, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      error = n < 0 ? errno : EIO;
      return false;
    }
    at += n;
    left -= static_cast<std::size_t>(n);
  }
  return true;
}

int writeWholeFile(const std::filesystem::path& path, std::string_view bytes) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOCTTY | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  int error = 0;
  const bool written = writeAll(fd, bytes, error);
  // A file on a network disk may fail only at its close.
  if (::close(fd) != 0 && written) error = errno;
  return error;
}

}  // namespace forms
