/*
 * Gives the fixture classes small fixed results, so a test can tell from the number which body
 * ran.
 */
#include "tests/engine/reflect/hangar_fixture.h"

namespace engine::test {
namespace {
// Counts planes built by the two constructors below and is never lowered, so tests compare
// differences.
int planeCount = 0;
}

int Aircraft::Speed() const {
    return 100;
}

int Aircraft::Climb(int metres) {
    return metres + Boost(1);
}

int Aircraft::Boost(int amount) const {
    return _secret + amount;
}

Plane::Plane() {
    ++planeCount;
}

Plane::Plane(int price) : _privatePrice(price) {
    constructedWith = price;
    ++planeCount;
}

int Plane::Speed() const {
    return 250;
}

int Plane::QuotePrice() const {
    return PriceWithTax(10);
}

int Plane::PriceWithTax(int percent) const {
    // Multiplies before dividing, as integer division would turn 10 / 100 into 0.
    return _privatePrice + _privatePrice * percent / 100;
}

void Plane::Repaint(Livery livery) {
    _livery = livery;
}

int Plane::Count() {
    return planeCount;
}

int Plane::ParkIn(Hangar&) {
    return 1;
}

} // namespace engine::test
