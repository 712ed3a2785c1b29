/*
 * At the end of a frame in which events were counted, has the relay client send once, however many
 * there were, and starts the count anew.
 */
#include "game/battle/net/room_client_handler.h"

#include "engine/relay/relay_client.h"
#include "engine/scene/game_object.h"

namespace Zarn {

void RoomClientHandler::Construct() {
    GetGameObject().SetName(kObjectName);
    engine::Object::DontDestroyOnLoad(&GetGameObject());
}

void RoomClientHandler::OnEndOfFrame() {
    if (!SendEventImmediately || _dispatchCount <= 0)
        return;
    _dispatchCount = 0;
    engine::RelayClient::SendOutgoingCommands();
}

} // namespace Zarn
