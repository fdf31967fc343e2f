/*
 * Compiles a pattern into a flat list of automaton states and runs them over a text, following all
 * live states at once instead of trying one path after another. The compiler reads the pattern by
 * recursive descent, from alternation() down to atom(), into nodes that refer to each other by
 * index; emit() then writes the states, once per copy for a counted repeat. search() only reads
 * the finished states and byte sets, and its working lists are local to each call.
 */
#include "script/text_pattern.h"

#include <string>

namespace script {

namespace {

using Set = std::bitset<256>;

Set range(int from, int to) {
  Set s;
  // An int counter, since a byte-wide one would wrap at 255 and never pass an upper end of 255.
  for (int c = from; c <= to; ++c) s.set(static_cast<std::size_t>(c));
  return s;
}
Set one(unsigned char c) { return range(c, c); }
const Set& digits() {
  static const Set s = range('0', '9');
  return s;
}
const Set& wordChars() {
  static const Set s = range('a', 'z') | range('A', 'Z') | digits() | one('_');
  return s;
}
const Set& blanks() {
  static const Set s = one(' ') | range('\t', '\r');
  return s;
}
// A position at or past the end counts as no word character, so search() can ask about the end of
// the text.
bool isWord(std::string_view text, std::size_t at) {
  return at < text.size() && wordChars()[static_cast<unsigned char>(text[at])];
}

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
bool isAlnum(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
}

}  // namespace

// Parses the pattern into a tree, then lays the tree out as states.
class PatternCompiler {
 public:
  PatternCompiler(std::string_view pattern, TextPattern& out) : p_(pattern), out_(out) {}

  void compile() {
    const int root = alternation(0);
    // The outermost alternation stops short of the end only at a ) that closes no group.
    if (at_ < p_.size()) fail(p_[at_] == ')' ? "unmatched )" : "unexpected " + std::string(1, p_[at_]));
    emit(root);
    push({TextPattern::Op::Match});
  }

 private:
  using Op = TextPattern::Op;
  enum class Kind { Bytes, Assert, Sequence, Choice, Repeat };
  // Which fields count depends on kind. Kids are indexes into nodes_, because pointers would
  // dangle when the vector grows.
  struct Node {
    Kind kind;
    int set = 0;            // Bytes
    Op assertion = Op::Begin;  // Assert
    std::vector<int> kids;  // Sequence, Choice; Repeat: one
    int min = 0, max = -1;  // Repeat; -1: no bound
  };

  [[noreturn]] void fail(const std::string& why) const { throw PatternError(why); }
  bool more() const { return at_ < p_.size(); }
  char peek() const { return p_[at_]; }

  int node(Node n) {
    nodes_.push_back(std::move(n));
    return static_cast<int>(nodes_.size()) - 1;
  }
  int bytes(const Set& s) {
    out_.sets_.push_back(s);
    return node({Kind::Bytes, static_cast<int>(out_.sets_.size()) - 1});
  }

  // Depth is 0 for the whole pattern and rises by one per open group, so this check limits the
  // recursion here and in emit(). A lone alternative comes back without a Choice around it; an
  // empty one is a Sequence without kids.
  int alternation(int depth) {
    if (depth > TextPattern::kMaxNesting) fail("groups nested too deep");
    std::vector<int> kids{sequence(depth)};
    while (more() && peek() == '|') {
      ++at_;
      kids.push_back(sequence(depth));
    }
    if (kids.size() == 1) return kids.front();
    Node n{Kind::Choice};
    n.kids = std::move(kids);
    return node(std::move(n));
  }

  int sequence(int depth) {
    Node n{Kind::Sequence};
    while (more() && peek() != '|' && peek() != ')') n.kids.push_back(quantified(depth));
    return node(std::move(n));
  }

  // {n}, {n,} or {n,m}; false, with nothing read, when the text is none of them.
  bool counts(int& min, int& max) {
    std::size_t i = at_ + 1;
    const auto number = [&](int& v) {
      const std::size_t from = i;
      long long n = 0;
      while (i < p_.size() && p_[i] >= '0' && p_[i] <= '9') {
        // Capped at 1001, one above the limit: the value cannot overflow however many digits
        // follow, and quantified() still finds it too big. For 5000 the steps are 5, 50, 500,
        // 1001.
        n = std::min<long long>(n * 10 + (p_[i] - '0'), TextPattern::kMaxCount + 1LL);
        ++i;
      }
      v = static_cast<int>(n);
      return i > from;
    };
    if (!number(min)) return false;
    max = min;
    if (i < p_.size() && p_[i] == ',') {
      ++i;
      if (!number(max)) max = -1;
    }
    if (i >= p_.size() || p_[i] != '}') return false;
    // The position moves only here, once the closing brace is found. {,5} leaves it at the opening
    // brace, which atom() then refuses.
    at_ = i + 1;
    return true;
  }

  bool quantifier(int& min, int& max) {
    if (!more()) return false;
    switch (peek()) {
      case '*': min = 0, max = -1, ++at_; return true;
      case '+': min = 1, max = -1, ++at_; return true;
      case '?': min = 0, max = 1, ++at_; return true;
      case '{': return counts(min, max);
      default: return false;
    }
  }

  int quantified(int depth) {
    const int atom = this->atom(depth);
    int min = 0, max = 0;
    if (!quantifier(min, max)) return atom;
    // Only a bare assertion is refused: ^* fails, while (^)* passes because the group comes back
    // as a Sequence.
    if (nodes_[static_cast<std::size_t>(atom)].kind == Kind::Assert) fail("nothing to repeat");
    if (min > TextPattern::kMaxCount || max > TextPattern::kMaxCount) fail("count above 1000");
    if (max >= 0 && max < min) fail("counts out of order");
    if (more() && peek() == '?') ++at_;  // lazy: the same answer to "is there a match"
    int again = 0, ignored = 0;
    if (quantifier(again, ignored)) fail("nothing to repeat");
    Node n{Kind::Repeat};
    n.kids = {atom};
    n.min = min;
    n.max = max;
    return node(std::move(n));
  }

  // Needs a character to read, which sequence() checks. That loop also stops at | and ), so
  // neither arrives here.
  int atom(int depth) {
    const char c = peek();
    ++at_;
    switch (c) {
      case '(': {
        if (more() && peek() == '?') {
          if (at_ + 1 < p_.size() && p_[at_ + 1] == ':') at_ += 2;
          else fail("look-arounds are not supported");
        }
        const int inner = alternation(depth + 1);
        if (!more() || peek() != ')') fail("missing )");
        ++at_;
        return inner;
      }
      case '[': return bytes(bracket());
      case '.': return bytes(~(one('\n') | one('\r')));
      case '^': return node({Kind::Assert, 0, Op::Begin});
      case '$': return node({Kind::Assert, 0, Op::End});
      case '*':
      case '+':
      case '?':
      case '{': fail("nothing to repeat");
      case '\\': {
        if (!more()) fail("\\ at the end");
        const char e = peek();
        if (e == 'b' || e == 'B') {
          ++at_;
          return node({Kind::Assert, 0, e == 'b' ? Op::WordEdge : Op::NotWordEdge});
        }
        return bytes(escape(false));
      }
      default: return bytes(one(static_cast<unsigned char>(c)));
    }
  }

  // After a backslash: one byte, or a class of them.
  Set escape(bool inBracket) {
    const char e = peek();
    ++at_;
    switch (e) {
      case 'd': return digits();
      case 'D': return ~digits();
      case 'w': return wordChars();
      case 'W': return ~wordChars();
      case 's': return blanks();
      case 'S': return ~blanks();
      case 'n': return one('\n');
      case 'r': return one('\r');
      case 't': return one('\t');
      case 'f': return one('\f');
      case 'v': return one('\v');
      case 'b':
        if (inBracket) return one('\b');
        break;
      case '0':
        if (!more() || peek() < '0' || peek() > '9') return one('\0');
        break;
      case 'x': {
        if (at_ + 1 < p_.size()) {
          const int hi = hexValue(p_[at_]), lo = hexValue(p_[at_ + 1]);
          if (hi >= 0 && lo >= 0) {
            at_ += 2;
            return one(static_cast<unsigned char>(hi * 16 + lo));
          }
        }
        fail("\\x needs two hexadecimal digits");
      }
      case 'c':
        if (more() && ((peek() >= 'a' && peek() <= 'z') || (peek() >= 'A' && peek() <= 'Z'))) {
          const char letter = peek();
          ++at_;
          // Both cases of a letter give the same control code: 'A' is 65 and 'a' is 97, and each
          // leaves 1.
          return one(static_cast<unsigned char>(letter % 32));
        }
        fail("\\c needs a letter");
      default:
        if (!isAlnum(e)) return one(static_cast<unsigned char>(e));
        break;
    }
    if (e >= '1' && e <= '9') fail("back-references are not supported");
    fail(std::string("unknown escape \\") + e);
  }

  // After "[": the members up to the closing "]".
  Set bracket() {
    bool negate = false;
    if (more() && peek() == '^') {
      negate = true;
      ++at_;
    }
    Set s;
    // One member; false when it is a class (\d ...) rather than one byte.
    const auto member = [&](Set& got, int& byte) {
      if (peek() == '\\') {
        ++at_;
        if (!more()) fail("\\ at the end");
        got = escape(true);
      } else {
        got = one(static_cast<unsigned char>(peek()));
        ++at_;
      }
      // Judged by the size of the set and not by the spelling, so \x41 or \n can bound a range,
      // while \d cannot.
      if (got.count() != 1) return false;
      for (int c = 0; c < 256; ++c)
        if (got[static_cast<std::size_t>(c)]) byte = c;
      return true;
    };
    // A ] right after the [ closes the class at once: [] matches no byte and [^] matches any byte.
    for (;;) {
      if (!more()) fail("missing ]");
      if (peek() == ']') {
        ++at_;
        break;
      }
      Set first;
      int from = 0;
      const bool single = member(first, from);
      if (more() && peek() == '-' && at_ + 1 < p_.size() && p_[at_ + 1] != ']') {
        ++at_;
        Set last;
        int to = 0;
        if (!single || !member(last, to)) fail("a range between classes");
        if (to < from) fail("range out of order");
        s |= range(from, to);
      } else {
        s |= first;
      }
    }
    return negate ? ~s : s;
  }

  // Nested repeats multiply their copies, so the limit is checked on each push: (a{200}){200}
  // would need 40000 Byte states and is refused.
  int push(TextPattern::State s) {
    if (out_.states_.size() >= TextPattern::kMaxStates) fail("regular expression too large");
    out_.states_.push_back(s);
    return static_cast<int>(out_.states_.size()) - 1;
  }
  int here() const { return static_cast<int>(out_.states_.size()); }
  TextPattern::State& state(int at) { return out_.states_[static_cast<std::size_t>(at)]; }

  // Depth of the recursion: the nesting of groups, bounded by alternation().
  void emit(int id) {
    const Node& n = nodes_[static_cast<std::size_t>(id)];
    switch (n.kind) {
      case Kind::Bytes: push({Op::Byte, n.set}); return;
      case Kind::Assert: push({n.assertion}); return;
      case Kind::Sequence:
        for (int k : n.kids) emit(k);
        return;
      // Each alternative but the last gets a Split before it and a Jump to the end after it. a|b
      // becomes 0 Split to 1 or 3, 1 Byte, 2 Jump to 4, 3 Byte, 4 Match.
      case Kind::Choice: {
        std::vector<int> jumps;
        for (std::size_t i = 0; i + 1 < n.kids.size(); ++i) {
          const int split = push({Op::Split, here() + 1});
          emit(n.kids[i]);
          jumps.push_back(push({Op::Jump}));
          // Looked up again by index, since the pushes in between may have moved the states.
          state(split).y = here();
        }
        emit(n.kids.back());
        for (int j : jumps) state(j).x = here();
        return;
      }
      case Kind::Repeat: {
        const int kid = n.kids.front();
        // The minimum is written out as plain copies, and without a maximum a loop follows. a+
        // gives 0 Byte, 1 Split to 2 or 4, 2 Byte, 3 Jump to 1, 4 Match.
        for (int i = 0; i < n.min; ++i) emit(kid);
        if (n.max < 0) {
          const int split = push({Op::Split, here() + 1});
          emit(kid);
          push({Op::Jump, split});
          state(split).y = here();
          return;
        }
        // Each optional copy can be left for the very end, since skipping one skips the rest.
        // a{2,3} gives 0 Byte, 1 Byte, 2 Split to 3 or 4, 3 Byte, 4 Match.
        std::vector<int> splits;
        for (int i = n.min; i < n.max; ++i) {
          splits.push_back(push({Op::Split, here() + 1}));
          emit(kid);
        }
        for (int s : splits) state(s).y = here();
        return;
      }
    }
  }

  std::string_view p_;
  std::size_t at_ = 0;
  TextPattern& out_;
  std::vector<Node> nodes_;
};

TextPattern::TextPattern(std::string_view pattern) { PatternCompiler(pattern, *this).compile(); }

bool TextPattern::search(std::string_view text) const {
  const std::size_t n = text.size();
  std::vector<unsigned> mark(states_.size(), 0);
  // A state has been visited at the current position when its mark equals this number; raising the
  // number forgets them all without clearing the vector.
  unsigned generation = 0;
  std::vector<int> now, next, stack;
  // Adds the state and every state reached from it without reading a byte.
  const auto add = [&](std::vector<int>& list, int start, std::size_t at) {
    stack.push_back(start);
    while (!stack.empty()) {
      const int pc = stack.back();
      stack.pop_back();
      // This also ends loops that read nothing, such as ()*, where Split and Jump lead back to
      // each other.
      if (mark[static_cast<std::size_t>(pc)] == generation) continue;
      mark[static_cast<std::size_t>(pc)] = generation;
      const State& s = states_[static_cast<std::size_t>(pc)];
      switch (s.op) {
        case Op::Jump: stack.push_back(s.x); break;
        case Op::Split:
          stack.push_back(s.y);
          stack.push_back(s.x);
          break;
        case Op::Begin:
          // Here at is the number of bytes already read, so ^ holds only before the first byte and
          // $ only after the last, not at line breaks.
          if (at == 0) stack.push_back(pc + 1);
          break;
        case Op::End:
          if (at == n) stack.push_back(pc + 1);
          break;
        case Op::WordEdge:
        case Op::NotWordEdge:
          // An edge lies where exactly one of the two neighbours is a word character; outside the
          // text counts as non-word.
          if ((at > 0 && isWord(text, at - 1)) != isWord(text, at) ? s.op == Op::WordEdge : s.op == Op::NotWordEdge)
            stack.push_back(pc + 1);
          break;
        case Op::Byte:
        case Op::Match: list.push_back(pc); break;
      }
    }
  };
  // Raised before the first use, since the marks begin at 0 and would all read as visited.
  ++generation;
  add(now, 0, 0);
  for (std::size_t at = 0;; ++at) {
    // Comes before the test for the end, so that a match completed by the last byte still counts.
    for (int pc : now)
      if (states_[static_cast<std::size_t>(pc)].op == Op::Match) return true;
    if (at == n) return false;
    ++generation;
    next.clear();
    const auto byte = static_cast<unsigned char>(text[at]);
    for (int pc : now) {
      const State& s = states_[static_cast<std::size_t>(pc)];
      if (s.op == Op::Byte && sets_[static_cast<std::size_t>(s.x)][byte]) add(next, pc + 1, at + 1);
    }
    add(next, 0, at + 1);  // a match may start at any place
    now.swap(next);
  }
}

}  // namespace script
