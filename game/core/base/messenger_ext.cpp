/*
 * Forwards the argument-free calls to Messenger<>, the instantiation with no argument types; a
 * broadcast passes DontRequireListener, so an event nobody listens to raises no error.
 */
#include "game/core/base/messenger_ext.h"

namespace Zarn {

void MessengerExt::Broadcast(const std::string& eventType) {
    Messenger<>::Broadcast(eventType, MessengerMode::DontRequireListener);
}

void MessengerExt::AddListener(const std::string& eventType, const Messegers::Callback<>& handler) {
    Messenger<>::AddListener(eventType, handler);
}

void MessengerExt::RemoveListener(const std::string& eventType, const Messegers::Callback<>& handler) {
    Messenger<>::RemoveListener(eventType, handler);
}

} // namespace Zarn
