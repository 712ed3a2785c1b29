#pragma once

#include "engine/base/value.h"
#include "game/data/config/platform_config.h"
#include "game/net/server_state.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <optional>
#include <string>
#include <unordered_map>

namespace ZarnGUI {

class PopPage_SelectServer;

/// One region row of the server list: its name, its state and whether the player has a pilot
/// there.
class ServerItem : public Zarn::ItemContext {
public:
    void SetUp(Zarn::ServerRegion serverRegion, Zarn::ServerRegion selectedRegion, PopPage_SelectServer* page);
    void Update();
    void Click() override;

    std::string FluencyIcon() const { return _privateFluencyIconProperty.Value; }
    std::string ServerName() const { return _privateServerNameProperty.Value; }
    bool HasAccount() const { return _privateHasAccountProperty.Value; }
    /// The mark of a region where the player has a pilot, empty elsewhere.
    std::string AccountText() const { return _privateAccountTextProperty.Value; }
    bool Selected = false;

private:
    Zarn::Property<std::string> _privateFluencyIconProperty;
    Zarn::Property<std::string> _privateServerNameProperty;
    Zarn::BoolProperty _privateHasAccountProperty;
    Zarn::Property<std::string> _privateAccountTextProperty;
    Zarn::BoolProperty _privateOpenProperty;
    Zarn::ServerRegion _region = Zarn::ServerRegion::Global;
    Zarn::ServerState _serverState = Zarn::ServerState::Fluent;
    PopPage_SelectServer* _page = nullptr;
};

/// The regions the build's platform may play on, each with a short summary of the player's
/// pilot there, asked of that region's own game server.
class PopPage_SelectServer : public AbstractPage {
public:
    struct BrieflyProfile {
        std::int32_t id = 0;
        std::string UserAlias;
        std::int32_t Exp = 0;
    };

    std::unordered_map<Zarn::ServerRegion, std::optional<BrieflyProfile>, Zarn::ServerRegionComparer,
                       Zarn::ServerRegionComparer>
        ServerAccounts;

    static std::string GetKey(Zarn::ServerRegion region);
    /// Reads the fields it can; a failure is logged and leaves those read before it.
    static BrieflyProfile ReadProfile(const engine::Value& value);
    void UpdatePage();
    void OnTapClose() override;

    Zarn::Collection<ServerItem>& ItemList() { return _privateItemList; }
    std::string Title() const { return _privateTitleProperty.Value; }

protected:
    void OnCreate() override;
    void OnBringIn() override {}
    void OnFrame() override;
    void OnDismiss(bool destroyed) override;

private:
    Zarn::Collection<ServerItem> _privateItemList;
    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::BoolProperty _privateSilenceProperty;
};

} // namespace ZarnGUI
