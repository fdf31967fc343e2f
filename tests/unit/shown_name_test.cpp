// Names in messages: plain, and cut in the middle when long.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "forms/text_encoding.h"

TEST(ShownName, ControlsAndBadBytesShowAsQuestionMarksAndLongNamesAreCutInTheMiddle) {
  struct Case {
    std::string name;
    std::size_t maxChars;
    std::string shown;
  };
  const std::string abc = "abcdefghij";
  // The limit counts the ellipsis too, and the beginning gets the odd character. With 11
  // characters and a limit of 10, 9 remain beside the ellipsis: 5 from the front, 4 from the end.
  // Exactly 10 characters stay whole. A valid control such as U+0085 gives one question mark for
  // its two bytes, while the encoded surrogate \xed\xa0\x80 gives three, one for each bad byte.
  const Case cases[] = {
      {"", 10, ""},
      {abc, 10, abc},
      {abc + "k", 10, "abcde…hijk"},
      {abc + "k", 9, "abcd…hijk"},
      {abc, 1, "…"},
      // Characters are counted, not bytes, and never split.
      {"àèìòùàèìòù€", 6, "àèì…ù€"},
      {"/home/ü/c", 80, "/home/ü/c"},
      {"a\tb\x1b[2Jc\x7f", 80, "a?b?[2Jc?"},
      {"a\xc2\x85" "b\xe2\x80\xa8" "c\xe2\x80\xa9" "d", 80, "a?b?c?d"},
      {"\xe2\x80\xaa\xe2\x80\xab\xe2\x80\xac\xe2\x80\xad\xe2\x80\xae|\xe2\x81\xa6\xe2\x81\xa7\xe2\x81\xa8\xe2\x81\xa9", 80,
       "?????|????"},
      // Characters that show as nothing, or as a plain blank.
      {"a\u200e" "b\u200f" "c\u061c" "d\u200b" "e\ufeff" "f\u00a0" "g\u3000" "h", 80, "a?b?c?d?e?f?g?h"},
      {"a b\u2010c", 80, "a b\u2010c"},
      // Bytes that are no UTF-8 each stand for one character.
      {"a\xff\xfe" "b\xc3" "c\xed\xa0\x80" "d\xc0\xaf", 80, "a??b?c???d??"},
      {std::string(100, '\xff'), 5, "??…??"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(forms::shownName(c.name, c.maxChars), c.shown);
  }
}

TEST(ShownName, AnAddressOfMegabytesIsShownInALineAtOnce) {
  // About five million characters, so that work repeated over the whole text for each character
  // would overrun the one second allowed below.
  const std::string address = "https://www.example.it/" + std::string(5u << 20, 'x') + "/fine";
  const auto started = std::chrono::steady_clock::now();
  const std::string shown = forms::shownName(address);
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(1));
  // Without a limit given, 80 characters are shown: 23 of the address and 17 x make 40, then the
  // ellipsis, then 34 x and "/fine" make 39.
  EXPECT_EQ(shown, "https://www.example.it/" + std::string(17, 'x') + "…" + std::string(34, 'x') + "/fine");
}

TEST(PlainUtf8, LayoutControlsAndBadBytesAreNotPlain) {
  struct Case {
    std::string text;
    bool plain;
  };
  // The cases sit on the edges of the refused ranges: U+0080 to U+009F, U+202A to U+202E and
  // U+2066 to U+2069, with the accepted neighbours U+00A0, U+202F and U+2065 beside them.
  const Case cases[] = {
      {"https://www.example.it/città?q=€", true},
      {"a\x1f", false},
      {"a\x7f", false},
      {"a\xc2\x80", false},
      {"a\xc2\x9f", false},
      {"a\xc2\xa0", true},  // a no-break space is no control: hasUnseen tells it
      {"a\xe2\x80\xa8", false},
      {"a\xe2\x80\xa9", false},
      {"a\xe2\x80\xaa", false},
      {"a\xe2\x80\xae", false},
      {"a\xe2\x80\xaf", true},
      {"a\xe2\x81\xa5", true},
      {"a\xe2\x81\xa6", false},
      {"a\xe2\x81\xa9", false},
      {"a\xff", false},
      {"a\xc3", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(forms::isPlainUtf8(c.text), c.plain);
  }
}

TEST(Unseen, CharactersThatShowAsNothingOrAsABlankAreFound) {
  struct Case {
    std::string text;
    bool unseen;
  };
  // An ordinary space is not reported, though it shows as a blank. U+00A0 and U+202F are reported
  // here yet count as plain for isPlainUtf8, and bad bytes the other way round, so neither check
  // replaces the other.
  const Case cases[] = {
      {"https://www.example.it/città?q=€ x", false},
      {"", false},
      {"a\xff\xc3", false},  // bad bytes are no characters
      {"\u00a0", true},
      {"\u00ad", true},
      {"\u061c", true},
      {"\u1680", true},
      {"\u2000", true},
      {"\u200a", true},
      {"\u200b", true},
      {"\u200f", true},
      {"\u2010", false},
      {"\u202f", true},
      {"\u205f", true},
      {"\u2060", true},
      {"\u2064", true},
      {"\u2065", false},
      {"\u3000", true},
      {"\ufeff", true},
      {"\ufffc", false},
      {"\U000e0001", true},
      {"\U000e0041", true},
      {"\U000e0080", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The letters around the text put the character in the middle, where a check of the ends alone
    // would miss it.
    EXPECT_EQ(forms::hasUnseen("x" + c.text + "y"), c.unseen);
  }
}
