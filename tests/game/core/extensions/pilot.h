#pragma once

#include "engine/scene/game_object.h"
#include "engine/scene/ref.h"

#include <string>
#include <vector>

namespace Zarn::test {

/// An own class without a text form of its own.
struct Wing {
    int span = 12;
};

/// A game class as the member dump sees it: fields of every kind, readable properties, members
/// marked deprecated and the names the dump leaves out.
class Pilot {
public:
    int level = 3;
    std::string callSign = "Kite";
    [[deprecated]] int oldRank = 1;
    Wing wing;
    std::vector<int> medals{1, 2};
    engine::Ref<engine::GameObject> plane;
    static int fleet;
    int _inst = 0;

    std::string GetMotto() const;
    int GetBroken() const;
    bool IsReady() const;
    static int GetFleetSize();
    static Pilot* GetInstance();
    /// Not a property: it takes an argument.
    int GetScore(int bonus) const;

private:
    [[maybe_unused]] double _fuel = 0.5;
};

} // namespace Zarn::test
