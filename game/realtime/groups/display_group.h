#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace Zarn::Realtime {

/// An open group as the lobby lists it: its mode, seats and the creator's invitation data, from
/// which the creator's name, avatar, team and the time of posting are read on each access.
class DisplayGroup {
public:
    std::string Id;
    std::int32_t GameMode = 0;
    std::int32_t ActMode = 0;
    std::int32_t Stage = -1;
    bool IsFriendlyBattle = false;
    std::int32_t PlayerCount = 0;
    std::int32_t MaxPlayerCount = 0;
    std::shared_ptr<engine::ValueDict> DeclarInfo;
    std::shared_ptr<engine::ValueDict> RawDict;

    static std::unique_ptr<DisplayGroup> FromDictionary(const std::shared_ptr<engine::ValueDict>& map);
    void UpdateFrom(const std::shared_ptr<engine::ValueDict>& map);

    bool IsVip() const;
    bool HasPrivilege() const;
    std::int64_t CreateAt() const;
    std::int32_t Creator() const;
    std::optional<std::string> CreatorTeamName() const;
    std::int32_t CreateTitle() const;
    std::optional<std::string> CreatorName() const;
    std::optional<std::string> CreatorAvatar() const;
    std::optional<std::string> CreatorTeamAvatar() const;
    std::int32_t CreatorTeamId() const;

private:
    std::optional<std::string> Text(std::uint8_t key) const;
};

} // namespace Zarn::Realtime
