#pragma once

#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace ZarnGUI {

/// What a list row that shows a player's online state answers, so that a page can tell when the
/// state it shows has gone stale.
class IOnlineState {
public:
    virtual ~IOnlineState() = default;
    virtual std::int32_t IsOnline() const = 0;
    virtual std::int32_t PlayerId() const = 0;
};

/// One player the invitation page offers: level, name, medals and online state, with the seconds
/// left before that player may be invited again.
class InviteItem : public Zarn::ItemContext, public IOnlineState {
public:
    /// The record behind a row; it outlives the rows, so that a player keeps his place and cool-down
    /// across refreshes.
    class Cache {
    public:
        Cache() = default;
        Cache(std::int32_t id, std::int32_t level, std::int32_t vsPoint, std::string alias);

        /// Takes level, medals and name from a fresher record and reads the online state again;
        /// the id and the cool-down stay.
        void Update(const Cache& other);
        /// A negative value is ignored.
        void SetInviteCd(std::int32_t value);
        std::int32_t InviteCd() const { return _inviteCd; }

        std::int32_t Id = 0;
        std::int32_t Level = 0;
        std::string UserAlias;
        std::int32_t Online = 0;
        std::int32_t VsPoint = 0;
        std::function<void(std::int32_t)> OnCDUpdate;

    private:
        std::int32_t _inviteCd = 0;
    };

    void SetUp(std::shared_ptr<Cache> cache);
    void SetInviteCD(std::int32_t seconds) { _privateInviteCDProperty.SetValue(seconds); }

    std::int32_t IsOnline() const override { return _privateIsOnlineProperty.Value; }
    std::int32_t PlayerId() const override { return Info ? Info->Id : 0; }
    std::int32_t InviteCD() const { return _privateInviteCDProperty.Value; }
    bool IsOdd() const { return _privateIsOddProperty.Value; }
    const std::string& UserAlias() const { return _privateUserAliasProperty.Value; }

    std::shared_ptr<Cache> Info;

private:
    Zarn::BoolProperty _privateIsOddProperty;
    Zarn::IntProperty _privateLevelProperty;
    Zarn::Property<std::string> _privateUserAliasProperty;
    Zarn::IntProperty _privateIsOnlineProperty;
    Zarn::IntProperty _privateVsPointProperty;
    Zarn::IntProperty _privateInviteCDProperty;
};

/// Whether any shown row's online state differs from the live one.
class OnlineStatusHelper {
public:
    template <typename Rows>
    static bool HasAnyOnlineStatusChanged(const Rows& rows) {
        for (const auto& row : rows)
            if (row && Changed(*row))
                return true;
        return false;
    }
    static bool Changed(const IOnlineState& row);
};

} // namespace ZarnGUI
