#pragma once

#include "engine/base/value.h"
#include "game/core/base/component_singleton_ac.h"
#include "game/data/profiles/player_profile.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Zarn {

/// Every page opens another player's information through here: with the player's id and the pop
/// page that hosts the profile. The summary comes from the game server ("GetPlayerInfo") and is
/// kept for the whole run, reused without asking again for five minutes of server time. The
/// player's own id never goes to the server; it opens the player's own profile pop-up.
class PlayerProfilePool : public ComponentSingletonAC<PlayerProfilePool> {
public:
    static constexpr std::int32_t UpdateInterval = 300;
    static constexpr const char* kOwnProfilePage = "PopPage_Profile";
    static constexpr const char* kProfileTab = "Profile_Person";
    static constexpr const char* kProfileParam = "PlayerProfile";

    static void ShowPlayerInfo(std::int32_t id, const std::string& fromPage);
    /// Imports one summary (a reply's "#result") into the pool and shows it; anything that is not
    /// an object with an "id" is ignored, and a value of the wrong type ends the import there,
    /// logged, without showing the page.
    void UpdatePlayerInfo(const engine::Value& data);
    /// The import alone: the player's record, filled and stamped, or null when nothing was
    /// imported whole.
    std::shared_ptr<PlayerProfile> Import(const engine::Value& data);
    void ShowPage(const std::shared_ptr<PlayerProfile>& profile);
    std::int32_t GetIndex(std::int32_t id) const;
    const std::vector<std::shared_ptr<PlayerProfile>>& Pools() const { return pools; }
    const std::string& FromPage() const { return _fromPage; }

protected:
    void Construct() override;
    void Release() override {}

private:
    void Show(std::int32_t id, const std::string& fromPage);

    std::vector<std::shared_ptr<PlayerProfile>> pools;
    std::string _fromPage;
};

} // namespace Zarn
