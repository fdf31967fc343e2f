#pragma once
// A test that must run in a process of its own (one held under a memory
// cap) runs this binary again: main sees GIROLANDIA_TEST_CHILD and calls
// runChild with what it names instead of the tests. The child speaks to the
// test through its standard output.

#include <chrono>
#include <string>

namespace desktop_tests {

// What a child does, by name, with its argument; its exit status. Defined
// beside the tests that run it.
int runChild(const std::string& what, const std::string& argument);

struct ChildResult {
  bool exited = false;  // of itself, not killed nor timed out
  int status = -1;      // its exit status, when it exited
  std::string out;      // what it wrote to its standard output
};

// Runs this binary again as the child `what`, and waits for it at most that
// long (then kills it).
ChildResult runInChild(const std::string& what, const std::string& argument, std::chrono::seconds timeout);

}  // namespace desktop_tests
