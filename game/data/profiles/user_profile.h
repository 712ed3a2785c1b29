#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "game/core/base/singleton.h"

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Zarn {

/// The signed-in player's own record as the game server reports it. Its properties bear the names
/// of the reply keys: a setter `Set<Key>` stores a simple value, and the keys that carry a profile's
/// JSON text are routed to that profile (each feature registers its own, user_profile_routes.h). The reply
/// import finds both by name, so it is one loop over `ImportKeys` and `ImportKey`.
class UserProfile : public Singleton<UserProfile> {
public:
    /// `TeamId` of a player in no team.
    static constexpr std::int32_t kNoTeam = 0;
    static constexpr std::int32_t kPlayerTagLength = 9;

    /// The one profile; declared here as well, so that scripts and walks reach it by name.
    static UserProfile& Inst();

    /// The places of the import order, higher first: "id" first, so every later setter knows the
    /// player, "Zoom" next, so day arithmetic sees the zone, then every other key, "MiscRes" after
    /// the rest and "LuaDebug" last. A routed key names its place when it registers; each place
    /// but `kImportAmongOthers` holds one key.
    static constexpr std::int32_t kImportFirst = std::numeric_limits<std::int32_t>::max();
    static constexpr std::int32_t kImportZone = 1000;
    static constexpr std::int32_t kImportAmongOthers = 0;
    static constexpr std::int32_t kImportAfterOthers = -1;
    static constexpr std::int32_t kImportLast = -1000;
    /// A key and the place it claims in the import order.
    struct WeightedKey {
        std::string key;
        std::int32_t weight = kImportAmongOthers;
    };

    /// The place of a key in the import order: its own property's, or the one its route names.
    static std::int32_t ImportPriority(std::string_view key);
    /// Every key that claims a place of its own, with the routed keys: the order's registrations.
    static std::vector<WeightedKey> ImportPlaces();
    /// What is wrong with these registrations, one line each: a key registered twice, a place
    /// other than `kImportAmongOthers` claimed by two keys. Empty when they are sound.
    static std::vector<std::string> ImportOrderClashes(std::span<const WeightedKey> keys);
    /// Whether the key names a writable property: a setter or a routed profile.
    static bool IsImportKey(std::string_view key);
    /// The reply's keys that name writable properties, in import order.
    static std::vector<std::string> ImportKeys(const engine::ValueDict& reply);
    /// Writes one reply value: numbers to the setter's number type, anything to a text setter by
    /// its text. Throws when the key is unknown, the value does not convert or the setter fails.
    void ImportKey(std::string_view key, const engine::Value& value);

    std::int32_t id() const { return _id; }
    void SetId(std::int32_t value);
    std::int32_t PlayerId() const { return _id; }
    bool IsMe(std::int32_t playerId) const;
    std::string PlayerTag() const;

    const std::string& GameCenterId() const { return _gameCenterId; }
    void SetGameCenterId(std::string value);
    const std::string& GooglePlayId() const { return _googlePlayId; }
    void SetGooglePlayId(std::string value);
    const std::string& AmazonId() const { return _amazonId; }
    void SetAmazonId(std::string value);
    /// The platform account this game account is bound to, on the build's platform: the Google
    /// Play id, the Game Center id or the Amazon id; empty elsewhere and while unbound.
    std::string SocialUserId() const;
    const std::string& UserAlias() const { return _userAlias; }
    void SetUserAlias(std::string value);
    const std::string& UserAvatar() const { return _userAvatar; }
    void SetUserAvatar(std::string value);

    std::int32_t Level() const { return _level; }
    /// A rise from a real level (not the first level after a reset) waits as a level-up event.
    void SetLevel(std::int32_t value);
    std::int32_t Exp() const { return _exp; }
    /// Also sets the level and the progress within it from the experience table.
    void SetExp(std::int32_t value);
    float ExpProgress() const { return _expProgress; }
    void SetExpProgress(float value);

    std::int32_t Gold() const { return _gold; }
    void SetGold(std::int32_t value);
    /// The diamonds the player may spend: those held minus the credited ones.
    std::int32_t Diamond() const { return _diamond - _creditDiamond; }
    void SetDiamond(std::int32_t value);
    std::int32_t CreditDiamond() const { return _creditDiamond; }
    void SetCreditDiamond(std::int32_t value);

    std::int32_t TeamId() const { return _teamId; }
    void SetTeamId(std::int32_t value);
    bool InTeam() const { return _teamId != kNoTeam; }
    std::int32_t ADShow() const { return _adShow; }
    void SetADShow(std::int32_t value);
    std::int32_t Linked() const { return _linked; }
    void SetLinked(std::int32_t value);
    std::int32_t SharedPlane() const { return _sharedPlane; }
    void SetSharedPlane(std::int32_t value);

    /// The player's zone offset in seconds.
    double Zoom() const { return _timeZone; }
    void SetZoom(double value);
    const std::string& CreateAt() const { return _createAt; }
    void SetCreateAt(std::string value);
    const std::string& OwnAvatar() const { return _ownAvatar; }
    /// The owned avatars arrive as a routed key (the avatar profile reads them); this keeps the
    /// text, which the new-avatar marks compare with the seen copy.
    void KeepOwnAvatar(std::string value);
    void SetHostName(std::string value);
    const std::string& HostNameMd5() const { return _hostName; }
    const std::string& ChampionsLeaguehHonour() const { return _championsLeaguehHonour; }
    void SetChampionsLeaguehHonour(std::string value);
    const std::string& ChampionsLeaguehRwd() const { return _championsLeaguehRwd; }
    void SetChampionsLeaguehRwd(std::string value);
    const std::string& WV6Url() const { return _wv6Url; }
    void SetWV6Url(std::string value);
    /// The serial number of the last server state applied; pushes at or below it are stale.
    std::int64_t _sn() const { return _serial; }
    void Set_sn(std::int64_t value);
    /// A script chunk the server signed; it runs only when the signature checks out.
    void SetLuaDebug(std::string value);

    /// Before an offline battle: freezes the weapons and boosts the battle will read.
    void TakeSnapshot();
    /// Back to no level and no experience, without events: before each login and at logout.
    void Reset();

private:
    std::int32_t _id = 0;
    std::string _gameCenterId;
    std::string _googlePlayId;
    std::string _amazonId;
    std::string _userAlias;
    std::string _userAvatar;
    std::int32_t _level = -1;
    std::int32_t _exp = 0;
    float _expProgress = 0.0f;
    std::int32_t _gold = 0;
    std::int32_t _diamond = 0;
    std::int32_t _creditDiamond = 0;
    std::int32_t _teamId = 0;
    std::int32_t _adShow = 0;
    std::int32_t _linked = 0;
    std::int32_t _sharedPlane = 0;
    double _timeZone = 0.0;
    std::string _createAt;
    std::string _ownAvatar;
    std::string _hostName;
    std::string _championsLeaguehHonour;
    std::string _championsLeaguehRwd;
    std::string _wv6Url;
    std::int64_t _serial = 0;
};

} // namespace Zarn
