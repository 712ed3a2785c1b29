/*
 * Quotes half of the stored base price, passed through the virtual Round, and keeps a state that
 * tapping sell sets to Accepted.
 */
#include "tests/game/script/sell_offer.h"

namespace Zarn {
namespace {
constexpr int kRoundStep = 10;
}

int Offer::Round(int price) const {
    return price / kRoundStep * kRoundStep;
}

SellOffer::SellOffer(int basePrice) : _privatePriceProperty(basePrice) {}

void SellOffer::OnTapSell() {
    _state = OfferState::Accepted;
}

int SellOffer::Quote() const {
    return PriceFor(_privatePriceProperty);
}

OfferState SellOffer::State() const {
    return _state;
}

int SellOffer::Round(int price) const {
    return price;
}

int SellOffer::PriceFor(int basePrice) const {
    // 125 / 2 is 62, and SellOffer's Round leaves it at 62.
    return Round(basePrice / 2);
}

} // namespace Zarn
