// The driver's regular expressions: found where std::regex finds them, in
// the forms the scenarios write, and refused where they ask for more.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "script/text_pattern.h"

using script::PatternError;
using script::TextPattern;

// The expected answer is worked out by std::regex at run time, not written in the table, so a new
// row needs only a pattern and a text. Both sides search anywhere in the text: "Domenica" is found
// in "x Domenica", and only ^ and $ tie a match to the ends, as with "^[1X2]$", which refuses
// "XX".
TEST(TextPattern, FindsWhatStdRegexFinds) {
  struct Case {
    const char* pattern;
    const char* text;
  };
  // Each is searched by both; std::regex is safe on texts this short.
  const Case cases[] = {
      {"^[0-9]+$", "12345"},        {"^[0-9]+$", "12a45"},      {"^[0-9]+$", ""},
      {"^[1X2]$", "X"},             {"^[1X2]$", "XX"},          {"^285\\.3", "285.33"},
      {"^285\\.3", "285x3"},        {"^[0-9]{4}$", "2020"},     {"^[0-9]{4}$", "202"},
      {"^([1-9]|1[0-4])$", "14"},   {"^([1-9]|1[0-4])$", "15"}, {"^(BARI|ROMA)$", "ROMA"},
      {"^(BARI|ROMA)$", "ROMANO"},  {"Domenica", "x Domenica"}, {"a{2,3}b", "aab"},
      {"a{2,3}b", "ab"},            {"a{2,}", "aaaa"},          {"^a{0,2}$", "aaa"},
      {"colou?r", "color"},         {"^(?:ab)+$", "ababab"},    {"^(ab)+$", "ababa"},
      {"[^a-c]", "abc"},            {"[^a-c]", "abcd"},         {"\\d\\s\\w", "1 x"},
      {"\\D\\S\\W", "a1!"},         {"\\bcat\\b", "a cat."},    {"\\bcat\\b", "concat"},
      {"\\Bcat", "concat"},         {"^.$", "\n"},              {"a.c", "abc"},
      {"[\\]\\-]", "-"},            {"[a\\-z]", "b"},           {"\\x41", "A"},
      {"x*?y", "xxy"},              {"(a*)*b", "aaab"},         {"()", "q"},
      {"a|", "b"},                  {"[]", "a"},                {"^$", ""},
      {"\\(\\)", "f()"},            {"[.]", "a"},               {"^\\t", "\tz"},
  };
  for (const Case& c : cases) {
    const bool want = std::regex_search(std::string(c.text), std::regex(c.pattern, std::regex::ECMAScript));
    EXPECT_EQ(TextPattern(c.pattern).search(c.text), want) << c.pattern << " in \"" << c.text << "\"";
  }
}

// There is no timer here: a matcher that backtracks would in practice never return. For
// "^(a|a)*c$" each of the 60000 letters can be taken in two ways, and all combinations fail
// because the text has no c. std::regex is left out of this test for the same reason.
TEST(TextPattern, LongTextsAndBacktrackingTrapsAreMatchedInLinearTime) {
  const std::string a(60000, 'a');
  EXPECT_TRUE(TextPattern("^a*$").search(a));
  EXPECT_TRUE(TextPattern("^(a|b)+$").search(a));
  EXPECT_FALSE(TextPattern("^(a|a)*c$").search(a));
  EXPECT_FALSE(TextPattern("(a*)*(a*)*c").search(a));
  EXPECT_TRUE(TextPattern("a$").search(a));
}

// The list covers unbalanced brackets, repeats with nothing to repeat, reversed bounds and ranges,
// lookaheads, back references and unfinished or unknown escapes. The last limits concern size:
// (a{1000}){1000} would stand for a million copies of a.
TEST(TextPattern, RefusesWhatItCannotReadOrWouldGrowTooLarge) {
  const char* bad[] = {"(",        ")",       "a)",       "[a",        "*a",      "a**",    "a{3,2}",
                       "(?=a)",    "(?!a)",   "(a)\\1",   "\\",        "\\q",     "[z-a]",  "[\\d-z]",
                       "\\x4",     "^*",      "{2}",      "a{1001}",   "(a{1000}){1000}",   "\\u0041"};
  // The constructor itself throws, so a bad pattern is refused before any text is searched.
  for (const char* p : bad) EXPECT_THROW(TextPattern{p}, PatternError) << p;
  // The brackets balance, so the one level beyond kMaxNesting is the only reason to refuse this
  // pattern.
  std::string deep(TextPattern::kMaxNesting + 1, '(');
  deep += std::string(TextPattern::kMaxNesting + 1, ')');
  EXPECT_THROW(TextPattern{deep}, PatternError);
}
