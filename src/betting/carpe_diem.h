#pragma once
// CARPE DIEM: ten positions each turn up a clover when floor(r x D + 1) is 1
// (D the difficulty, any finite number), and when at least T clovers came up
// seven random plays are drawn, one per game, each set of different numbers
// drawn again whole, reseeding, until its members differ.

#include <array>
#include <functional>

#include "forms/random.h"

namespace betting::carpe_diem {

inline constexpr int kPositions = 10;

// In double precision, so that any difficulty works.
bool isClover(float r, double difficulty);

// One draw per position; true where a clover turned up.
using Positions = std::array<bool, kPositions>;
Positions turnPositions(forms::Random& random, double difficulty);
int clovers(const Positions& p);
bool gatePasses(int clovers, double needed);

inline constexpr std::array<const char*, 11> kWheels = {"BARI",   "CAGLIARI", "FIRENZE", "GENOVA",
                                                        "MILANO", "NAPOLI",   "PALERMO", "ROMA",
                                                        "TORINO", "VENEZIA",  "NAZIONALE"};
const char* wheelName(int wheel);  // 1..11

// Sign codes: 1 "1", 2 "X", 3 "2".
const char* sign(int code);
// TOTOCALCIO's draw of 1..10: 1..4 "1", 5..8 "X", 9 and 10 "2".
int totocalcioSign(int x);

struct Plays {
  std::array<int, 6> superC1{}, superC2{};  // ascending
  int superStar = 0;
  std::array<int, 10> winForLife{};  // ascending
  std::array<int, 12> tris{};        // in the order of Label4(44)..(55)
  std::array<int, 7> totogolC1{};    // Label3(52)..(58)
  std::array<int, 7> totogolC2{};    // Label3(38)..(44)
  std::array<int, 28> totocalcio{};  // sign codes of Label3(1)..(28)
  std::array<int, 24> totip{};       // sign codes of Label3(65)..(88)
  std::array<int, 4> totipPairs{};   // Label3(61)..(64)
  int wheel = 0;                     // 1..11
  std::array<int, 15> wheelPlay{};   // Label4(1)..(15)
  std::array<int, 14> allWheels{};   // Label4(16)..(29)
};

// reseed mixes the clock into the generator; it is called before every set
// and every redraw, so no attempt repeats the one before.
Plays drawPlays(forms::Random& random, const std::function<void()>& reseed);

}  // namespace betting::carpe_diem
