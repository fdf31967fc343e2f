#pragma once
// A drive C of its own for each stock test, removed afterwards, and a
// second process for what must be seen from outside: another copy of the
// program, an open that might hang, a user who is not root.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace stock_testing {

namespace fs = std::filesystem;

class TempDrive : public ::testing::Test {
 protected:
  void SetUp() override {
    root = fs::temp_directory_path() / ("girolandia-stock-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(root);
    fs::create_directories(root);
  }
  void TearDown() override {
    // Folders a test closed to others open again, so that they can go.
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec))
      if (it->symlink_status(ec).type() == fs::file_type::directory)
        fs::permissions(it->path(), fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(root, ec);
  }

  // Writes bytes exactly as given; relative to the drive's root.
  void put(const std::string& relative, const std::string& bytes) {
    const fs::path p = root / relative;
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
  }
  std::string bytes(const std::string& relative) const {
    std::ifstream in(root / relative, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  // The same bytes under the same name, as a new file: what a save by
  // another program leaves.
  void replaceWith(const std::string& relative, const std::string& content) {
    put(relative + ".new", content);
    fs::rename(root / (relative + ".new"), root / relative);
  }
  // The entries of a folder, hidden ones included.
  int entries(const std::string& relative) const {
    int n = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(root / relative)) ++n;
    return n;
  }

  fs::path root;
};

struct ChildResult {
  bool finished = false;  // false: killed by its alarm, or crashed
  std::string said;
};

// Runs fn in a child process that its alarm ends after `seconds` at most,
// as an ordinary user when asNobody and the tests run as root; the child's
// answer comes back through a pipe.
inline ChildResult inChild(const std::function<std::string()>& fn, unsigned seconds = 20, bool asNobody = false) {
  int pipeFds[2];
  if (::pipe(pipeFds) != 0) return {};
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(pipeFds[0]);
    ::alarm(seconds);
    if (asNobody && ::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) ::_exit(3);
    const std::string said = fn();
    for (std::size_t at = 0; at < said.size();) {
      const ssize_t n = ::write(pipeFds[1], said.data() + at, said.size() - at);
      if (n <= 0) break;
      at += static_cast<std::size_t>(n);
    }
    ::_exit(0);
  }
  ::close(pipeFds[1]);
  ChildResult out;
  char buffer[4096];
  for (;;) {
    const ssize_t n = ::read(pipeFds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    out.said.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(pipeFds[0]);
  int status = 0;
  ::waitpid(pid, &status, 0);
  out.finished = WIFEXITED(status) && WEXITSTATUS(status) == 0;
  return out;
}

}  // namespace stock_testing
