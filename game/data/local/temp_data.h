#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "game/core/base/component_singleton_ac.h"

#include <memory>
#include <string_view>

namespace Zarn {

/// One store of values that survives every scene change until a value is popped, replaced or
/// cleared: how the launch scene hands a loading tip to the login scene, or a login its nickname
/// to the welcome page. It lives in memory only.
class TempData : public ComponentSingletonAC<TempData> {
public:
    /// A none value removes the key.
    void Put(std::string_view key, const engine::Value& value);
    engine::Value Get(std::string_view key) const;
    engine::Value Pop(std::string_view key);
    bool Has(std::string_view key) const;
    /// Empties the store when it exists; the logout's step.
    static void Clear();

protected:
    void Construct() override;
    void Release() override;

private:
    std::unique_ptr<engine::ValueDict> _dict;
};

} // namespace Zarn
