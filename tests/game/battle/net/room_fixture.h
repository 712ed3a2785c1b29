#pragma once

#include "engine/relay/relay_client.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_fixture.h"
#include "game/battle/net/game_room_mgr.h"
#include "game/battle/net/hash_code_mgr.h"
#include "game/battle/net/room_plugin.h"
#include "game/battle/net/room_plugin_server.h"
#include "scripted_relay_transport.h"

#include <functional>
#include <memory>
#include <vector>

/// The room layer as a battle meets it: the room plugin and the local room plugin in a running
/// engine, every event the relay client hands over recorded on its way to the plugin, and a
/// transition scene "Level3" that brings in the terrain "HL".
class RoomTest : public SceneTest {
protected:
    struct Received {
        std::uint8_t code = 0;
        engine::ByteDict parameters;
        std::int32_t sender = 0;
    };

    void SetUp() override {
        SceneTest::SetUp();
        engine::RelayClient::Shutdown();
        // The transition scene brings in the terrain, as the battle's own does.
        engine::SceneManager::Register(Zarn::GameRoomMgr::kLoadingScene, [](engine::Scene) {
            engine::SceneManager::LoadSceneAsync("HL", engine::LoadSceneMode::Additive);
        });
        engine::SceneManager::Register("HL", [](engine::Scene) {});
        plugin = &engine::GameObject::Create("plugin").AddComponent<Zarn::RoomPlugin>();
        engine::GameObject::Create("server").AddComponent<Zarn::RoomPluginServer>();
        plugin->SetAuth("client-7");
        Zarn::HashCodeMgr::Reset();
        engine::RelayClient::SetEventHandler(
            engine::RelayClient::EventHandler([this](std::uint8_t code, const engine::ByteDict& p, std::int32_t s) {
                received.push_back({code, p, s});
                plugin->EventCall(code, p, s);
            }));
    }
    void TearDown() override {
        engine.reset();
        engine::SceneManager::Unregister(Zarn::GameRoomMgr::kLoadingScene);
        engine::SceneManager::Unregister("HL");
        engine::RelayClient::Shutdown();
        Zarn::RoomPlugin::OnClientStateChangedEvent.Clear();
        Zarn::RoomPlugin::OnJoinedRoomEvent.Clear();
        Zarn::RoomPlugin::OnRoomRandomJoinFailedEvent.Clear();
    }

    /// Goes online over an in-memory relay server.
    ScriptedRelayTransport& UseTransport() {
        auto transport = std::make_unique<ScriptedRelayTransport>();
        ScriptedRelayTransport& ref = *transport;
        engine::RelayClient::SetTransport(std::move(transport));
        return ref;
    }

    std::vector<std::uint8_t> Codes() const {
        std::vector<std::uint8_t> codes;
        for (const Received& r : received)
            codes.push_back(r.code);
        return codes;
    }

    Zarn::RoomPlugin* plugin = nullptr;
    std::vector<Received> received;
};
