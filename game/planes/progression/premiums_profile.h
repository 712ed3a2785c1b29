#pragma once

#include "engine/scene/task.h"
#include "game/data/profiles/iprofile.h"
#include "game/data/profiles/json_profile.h"
#include "game/net/json_rpc_result.h"
#include "game/planes/progression/premium_snapshot.h"
#include "game/planes/progression/premium_type.h"

#include <cstdint>
#include <map>
#include <memory>

namespace Zarn {

/// The player's running premiums ("Premiums"): for each type the time left as the server stated it
/// and the server time of that statement, so the time left runs down with the server clock without
/// a reload. Battles read a snapshot taken at their start.
class PremiumsProfile : public JsonProfile, public IProfile {
public:
    /// Seconds left now; 0 for a type without an entry or one that has run out.
    float GetTimeLeft(PremiumType pType) const;
    /// The time left of the id's type in the premium table (of `None` for an unknown id).
    float GetTimeLeft(std::int32_t premiumID) const;
    bool IsActive(PremiumType pType) const { return GetTimeLeft(pType) > 0.0f; }
    bool IsAnyActive() const;

    /// The blocking request "StoreLogic:PurchasePremium"; the reply brings "Premiums".
    static engine::Task<JsonRPCResult> PurchasePremium(std::int32_t premiumId);

    /// Refills the snapshot with the types from `Exp` to `DamageReduce` active now and returns it.
    std::shared_ptr<PremiumSnapshot> TakeSnapshoot();
    /// The last snapshot; the first read takes one.
    std::shared_ptr<PremiumSnapshot> Snapshot();

protected:
    /// A member that does not parse ends the load with an error line; the members before it stay.
    void Load(const std::optional<std::string>& jsonContent) override;

private:
    std::map<PremiumType, double> _timeLeft;
    std::map<PremiumType, double> _startedTime;
    std::shared_ptr<PremiumSnapshot> _snapshot;
};

} // namespace Zarn
