#pragma once

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <cstdint>

namespace Zarn {

class DisconnectProcessor;

/// Turns the disconnect processor's events into the reconnect pages, in the battle scene: the
/// attempts on the reconnect page, a used-up first pass as the offer to retry, a used-up second
/// pass as the way back to login. A room entered at any point takes both pages down, and the
/// retry offer goes without running, since there is nothing left to retry.
class ReconnectPages : public engine::Component {
public:
    void Bind(DisconnectProcessor& processor);

protected:
    void OnObjectDestroyed() override;

private:
    void OnReconnecting(std::int32_t reconnectCount, std::int32_t maxReconnectCount);
    void OnReconnectFailed(bool second);
    void OnStopReconnect();

    engine::Ref<DisconnectProcessor> _processor;
    bool _bound = false;
};

} // namespace Zarn
