#pragma once

#include "engine/scene/task.h"
#include "game/data/profiles/iprofile.h"
#include "game/data/profiles/json_profile.h"
#include "game/net/json_rpc_result.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace Zarn {

/// The avatars the player owns ("OwnAvatar"): a JSON list of texts, each an avatar id for one
/// kept for good, or "id:expiry" (server Unix seconds) for one that runs out. Free avatars are
/// everyone's; accounts from before version 160 also keep avatars 8 to 45, which were free then.
///
/// The same text, once the player has looked at the avatar tab, is the per-user copy
/// `LocalUserProfile::OwnAvatar`; earned avatars that are in the server's text and not in that
/// copy are the new ones the red dots announce.
class AvatarProfile : public JsonProfile, public IProfile {
public:
    /// What the new-avatar count tells beside the count.
    struct NewAvatars {
        std::int32_t count = 0;
        /// The first new avatar in ascending text order; empty for none.
        std::string firstAvatar;
        /// The server's text differs from the seen copy.
        bool isChange = false;
    };

    bool IsOwn(const std::string& id) const;
    /// Expiry less the server time now, negative once expired; 0 for an avatar that has no expiry.
    double GetRemainSeconds(const std::string& id) const;
    /// Time-limited avatars whose expiry is now or later.
    std::int32_t GetTimeLimitAvatarCnt() const;
    /// The permanent ids, then the running time-limited ones, each once.
    std::vector<std::string> GetAvatarList() const;
    /// Asks the server for the owned avatars again when one ran out since the last call; true
    /// once no time-limited avatar runs, so that a caller polling every second can stop.
    bool TryRefreshAvatar();
    /// The earned (season-manual and activity) avatars new since the seen copy, other than the
    /// one worn.
    NewAvatars GetNewAvatarCnt() const;

    /// Buys an avatar of the table that is sold and not yet owned; nothing otherwise.
    void PurchaseAvatar(const std::string& id);
    static engine::Task<JsonRPCResult> RefreshAvatar();
    static engine::Task<JsonRPCResult> ChangeAvatar(const std::string& id);

    const std::string& Data() const { return _data; }

protected:
    void Load(const std::optional<std::string>& jsonContent) override;

private:
    std::string _data;
    std::vector<std::string> _permanentAvatarList;
    std::map<std::string, std::int64_t> _timeLimitedAvatarDic;
    std::int32_t _timeLimitAvatarCnt = 0;
};

} // namespace Zarn
