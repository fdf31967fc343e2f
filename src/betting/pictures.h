/*
 * Gives rules pictures compile-time string ids and declares the two functions that work on a
 * catalogue passed by reference. The ids are plain C strings under the common prefix "betting/";
 * being inline constexpr, they can sit in a header included by many sources and still have one
 * definition. They are pointers, so == between two of them compares addresses, not text.
 */
#pragma once
// Ids of the rules pictures of the betting tools' instruction windows.

#include "pictures/catalogue.h"

namespace betting::pictures {

inline constexpr const char* kTotocalcioTeamValue = "betting/totocalcio-valore-squadra";
inline constexpr const char* kTotocalcioSignCounts = "betting/totocalcio-quantita-segni";
inline constexpr const char* kTotocalcioExample1 = "betting/totocalcio-esempio-1";
inline constexpr const char* kTotocalcioExample2 = "betting/totocalcio-esempio-2";
inline constexpr const char* kTotocalcioExample3 = "betting/totocalcio-esempio-3";
inline constexpr const char* kTotocalcioButtons = "betting/totocalcio-istruzioni-finali";
// The constant's name does not give its string: the kOldTotogol ids use the stem "totogol-", while
// kTotogol is "nuovo-totogol".
inline constexpr const char* kOldTotogolValues = "betting/totogol-valore-pronostico";
inline constexpr const char* kOldTotogolExample1 = "betting/totogol-esempio-1";
inline constexpr const char* kOldTotogolExample2 = "betting/totogol-esempio-2";
inline constexpr const char* kOldTotogolSignCounts = "betting/totogol-quantita-segni";
inline constexpr const char* kTotogol = "betting/nuovo-totogol";
inline constexpr const char* kTotipExclusion = "betting/totip-esclusioni";
inline constexpr const char* kTotipComparison = "betting/totip-confronto";
inline constexpr const char* kTotipQuantities = "betting/totip-quantita";
inline constexpr const char* kTotipButtons = "betting/totip-istruzioni-finali";
inline constexpr const char* kLottoDecades = "betting/lotto-decine-cadenze";
inline constexpr const char* kLottoPresence = "betting/lotto-presenza-16-numeri";
inline constexpr const char* kLottoTenWheels = "betting/lotto-10-ruote-presenza";
inline constexpr const char* kLottoElevenWheels = "betting/lotto-11-ruote";
inline constexpr const char* kSuperenalottoFilters = "betting/superenalotto-filtri";
inline constexpr const char* kSuperenalottoButtons = "betting/superenalotto-pulsanti";
inline constexpr const char* kTris = "betting/tris-corsa-cavalli";
inline constexpr const char* kCarpeDiem = "betting/carpe-diem";
inline constexpr const char* kWinForLifeGroups = "betting/win-for-life-gruppi";
inline constexpr const char* kWinForLifeChart = "betting/win-for-life-grafico";
inline constexpr const char* kClover = "betting/quadrifoglio";
inline constexpr const char* kBrickWall = "betting/muro";

}  // namespace betting::pictures

namespace betting {

// The leading :: is needed: inside namespace betting a plain pictures::Catalogue would be looked
// up in betting::pictures above, which holds the ids and no Catalogue.
void addBettingPictures(::pictures::Catalogue& catalogue);
// The lottery tools' pictures, CARPE DIEM's clover and wall among them.
void addLotteryPictures(::pictures::Catalogue& catalogue);

}  // namespace betting
