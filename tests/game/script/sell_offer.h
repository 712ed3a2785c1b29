#pragma once

#include <string>

// A game-side fixture for scripts: nothing here registers itself.
namespace Zarn {

enum class OfferState { Open = 0, Accepted = 1, Withdrawn = 2 };

/// The common part of an offer: how a price is rounded.
class Offer {
public:
    virtual ~Offer() = default;

protected:
    virtual int Round(int price) const;
};

/// An offer to buy back a plane. Tapping sell quotes the price through a private rule.
class SellOffer : public Offer {
public:
    explicit SellOffer(int basePrice);

    /// The command a button binds to.
    void OnTapSell();
    int Quote() const;
    OfferState State() const;

protected:
    int Round(int price) const override;

private:
    int PriceFor(int basePrice) const;

    int _privatePriceProperty = 0;
    std::string _planeCode = "F1";
    OfferState _state = OfferState::Open;
};

} // namespace Zarn
