#pragma once

#include "game/data/profiles/iprofile.h"

#include <cstdint>

namespace Zarn {

class JsonRPCResult;

/// The minor-protection state the server sends in "AntiAddiction": whether the rules apply to
/// this player, whether a legal name is registered, the age and the play time left. A protected,
/// registered minor gets a play-time checker; anyone else loses it.
class AntiAddictionProfile : public IProfile {
public:
    static constexpr std::int32_t AdultAge = 18;

    void Load(const JsonRPCResult& reply);

    bool Open() const { return _open; }
    bool RealNameRegisted() const { return _realNameRegisted; }
    std::int32_t Age() const { return _age; }
    float LeftPlayTime() const { return _leftPlayTime; }
    bool NeedCheckAntiAddiction() const { return _age < AdultAge; }

private:
    bool _open = false;
    bool _realNameRegisted = false;
    std::int32_t _age = AdultAge;
    float _leftPlayTime = 0.0f;
};

} // namespace Zarn
