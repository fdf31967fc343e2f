/*
 * Maps each kind of web page to its settings key and its address, with the organiser's as the
 * fallback.
 */
#include "forms/services.h"

namespace forms {

const char* webPageKey(WebPage page) {
  switch (page) {
    case WebPage::Organiser: return "organiser";
    case WebPage::Maker: return "maker";
    case WebPage::MakerSecond: return "maker2";
    case WebPage::PrintableCards: return "cards";
  }
  return "organiser";
}

const std::string& WebAddresses::of(WebPage page) const {
  switch (page) {
    case WebPage::Organiser: return organiser;
    case WebPage::Maker: return maker;
    case WebPage::MakerSecond: return makerSecond;
    case WebPage::PrintableCards: return printableCards;
  }
  return organiser;
}

std::string& WebAddresses::of(WebPage page) {
  // The const overload does the choosing; casting const away is valid because *this is not const
  // here.
  return const_cast<std::string&>(static_cast<const WebAddresses&>(*this).of(page));
}

}  // namespace forms
