#pragma once

#include "engine/math/vector.h"

#include <cstdint>
#include <string>

namespace Zarn::testing {

/// A record whose tuning values are private fields filled by name, as a flat table fills them,
/// with a public face for the text form.
class TuningRecord {
public:
    std::int32_t Speed() const { return _Speed; }
    float Scale() const { return _Scale; }
    bool Enabled() const { return _Enabled; }
    const engine::Vector3& Offset() const { return _Offset; }
    const std::string& Label() const { return _Label; }
    static float Gravity() { return _Gravity; }

    std::int32_t Id = 7;
    std::string Name = "probe";
    float Ratio = 0.5f;

private:
    std::int32_t _Speed = 1;
    float _Scale = 1.0f;
    bool _Enabled = false;
    engine::Vector3 _Offset;
    std::string _Label = "none";
    static inline float _Gravity = 9.8f;
};

} // namespace Zarn::testing
