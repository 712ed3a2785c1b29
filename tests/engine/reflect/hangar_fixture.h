#pragma once

#include <memory>
#include <string>

// Small classes the reflection tests look into. None of them carries any registration code.
namespace engine::test {

class Hangar;

enum class Livery : int { Plain = 0, Desert = 3, Arctic = 7 };

/// A plane's engine part: a class-typed field to reach through a dotted path.
struct Engine {
    int thrust = 10;
};

/// A base with an overridable rule and a private field of its own.
class Aircraft {
public:
    Aircraft() = default;
    virtual ~Aircraft() = default;

    virtual int Speed() const;
    int Climb(int metres);

protected:
    std::string _code = "AC";

private:
    int _secret = 99;
    int Boost(int amount) const;
};

/// A plane seen only through its declarations.
class Plane : public Aircraft {
public:
    Plane();
    explicit Plane(int price);

    int Speed() const override;
    /// Calls its private rule directly, as game code would.
    int QuotePrice() const;
    void Repaint(Livery livery);
    Livery CurrentLivery() const { return _livery; }
    static int Count();
    static inline int HangarSlots = 4;
    /// Takes a type the tables only see declared, so it has no way to be called by name.
    static int ParkIn(Hangar& hangar);

    Engine engine;
    int constructedWith = 0;
    /// Of a type the tables only see declared, so no value reads or writes it.
    std::shared_ptr<Hangar> home;

private:
    int PriceWithTax(int percent) const;
    int _privatePrice = 0;
    Livery _livery = Livery::Plain;
};

} // namespace engine::test
