/*
 * Listens to the disconnect processor's events and shows or hides the two reconnect pages to
 * match. Bind subscribes and remembers the processor, which the handlers need for the calls back:
 * logging out and starting the second pass.
 */
#include "game/battle/net/pages/reconnect_pages.h"

#include "game/battle/net/disconnect_processor.h"
#include "game/battle/net/pages/reconnect_failed_page.h"
#include "game/battle/net/pages/reconnect_page.h"

namespace Zarn {

void ReconnectPages::Bind(DisconnectProcessor& processor) {
    // Replaced on every call, while the handlers are added only once; adding them again would run
    // each one twice per event.
    _processor = processor;
    if (_bound)
        return;
    DisconnectProcessor::OnReconnecting += {this, &ReconnectPages::OnReconnecting};
    DisconnectProcessor::OnReconnectFailed += {this, &ReconnectPages::OnReconnectFailed};
    DisconnectProcessor::OnStopReconnect += {this, &ReconnectPages::OnStopReconnect};
    _bound = true;
}

void ReconnectPages::OnObjectDestroyed() {
    if (!_bound)
        return;
    // The events belong to the class and not to one processor, so they can outlive this component
    // and would go on calling it after its destruction.
    DisconnectProcessor::OnReconnecting -= {this, &ReconnectPages::OnReconnecting};
    DisconnectProcessor::OnReconnectFailed -= {this, &ReconnectPages::OnReconnectFailed};
    DisconnectProcessor::OnStopReconnect -= {this, &ReconnectPages::OnStopReconnect};
    _bound = false;
}

void ReconnectPages::OnReconnecting(std::int32_t reconnectCount, std::int32_t maxReconnectCount) {
    ZarnGUI::ReconnectPage::ShowReconnect(reconnectCount, maxReconnectCount);
}

void ReconnectPages::OnReconnectFailed(bool second) {
    if (second) {
        ZarnGUI::ReconnectPage::ShowReconnectFailed();
        if (DisconnectProcessor* processor = _processor.Get())
            processor->Logout();
        return;
    }
    ZarnGUI::ReconnectPage::HideReconnect();
    // The button captures its own reference instead of this component, and checks when tapped that
    // the processor is still there.
    engine::Ref<DisconnectProcessor> processor = _processor;
    ZarnGUI::ReconnectFailedPage::Show("ReconnectFailed", "Retry", [processor] {
        if (DisconnectProcessor* live = processor.Get())
            live->SecondReconnect();
    });
}

void ReconnectPages::OnStopReconnect() {
    ZarnGUI::ReconnectPage::HideReconnect();
    ZarnGUI::ReconnectFailedPage::Hide();
}

} // namespace Zarn
