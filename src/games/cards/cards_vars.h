#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <utility>

#include "common/currency.h"
#include "forms/variables.h"

namespace games::cards {

// Program-wide variables of the card bet. The window sets them all afresh
// when it loads, so that nothing of a game left earlier decides the next.
struct CardBetVars {
  common::Currency PrizePool;
  common::Currency RemainingPercent;
  // The percentage of the bet in play; in the final settlement, the amount
  // taken for the unspent percentage.
  common::Currency BetStake;
  common::Currency StakeAmount;  // always a whole number of units
  common::Currency TenthCardStake;
  std::int16_t TenthCardChoice = 0;  // 0: none chosen in this game
  std::array<std::int16_t, 9> CardSymbols{};  // cards 1 to 9
  std::int16_t BetNumber = 0;
  std::int16_t TurnedSymbol = 0;
  std::int16_t BetSymbol = 0;
  std::int16_t ClickMode = 0;  // 1: choosing the tenth card's symbol, 2: betting
  std::int16_t BetSlotLeft = 0, BetSlotTop = 0;

  void describe(forms::VarTable& t) const {
    const std::pair<const char*, const common::Currency*> amounts[] = {
        {"PrizePool", &PrizePool}, {"RemainingPercent", &RemainingPercent}, {"BetStake", &BetStake},
        {"StakeAmount", &StakeAmount}, {"TenthCardStake", &TenthCardStake}};
    for (const auto& [name, value] : amounts)
      t.addComputed(name, [value] { return common::formatCurrency(*value); });
    t.add("TenthCardChoice", TenthCardChoice);
    t.addArray("CardSymbols", CardSymbols, 1);
    t.add("BetNumber", BetNumber);
    t.add("TurnedSymbol", TurnedSymbol);
    t.add("BetSymbol", BetSymbol);
    t.add("ClickMode", ClickMode);
    t.add("BetSlotLeft", BetSlotLeft);
    t.add("BetSlotTop", BetSlotTop);
  }
};

}  // namespace games::cards
