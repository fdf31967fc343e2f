#pragma once
// The regular expressions of "expect ... ~": the ECMAScript forms that
// scenarios write (literals, ., classes, \d \w \s and their negations, ^ $
// \b \B, groups, |, * + ? {n,m}), searched for anywhere in a text by a
// Thompson automaton. std::regex backtracks by recursion, one stack frame
// per character matched: a long text overflowed the stack, and a pattern such
// as (a|a)*c took time exponential in the text. Here the time grows with text
// times pattern, and no memory with the text's length. Back-references and
// look-arounds, which only backtracking can match, are refused.

#include <bitset>
#include <stdexcept>
#include <string_view>
#include <vector>

namespace script {

struct PatternError : std::invalid_argument {
  using std::invalid_argument::invalid_argument;
};

class TextPattern {
 public:
  // Throws PatternError naming what it cannot read or what is too large.
  explicit TextPattern(std::string_view pattern);

  // True when the pattern matches somewhere in text.
  bool search(std::string_view text) const;

  // Bounds on what a pattern may build: states after {n,m} are expanded,
  // and groups nested.
  static constexpr std::size_t kMaxStates = 20000;
  static constexpr int kMaxNesting = 100;
  static constexpr int kMaxCount = 1000;

 private:
  enum class Op { Byte, Split, Jump, Begin, End, WordEdge, NotWordEdge, Match };
  struct State {
    Op op;
    int x = 0, y = 0;  // Split: both; Jump: x; Byte: x indexes sets_
  };
  friend class PatternCompiler;
  std::vector<State> states_;
  std::vector<std::bitset<256>> sets_;
};

}  // namespace script
