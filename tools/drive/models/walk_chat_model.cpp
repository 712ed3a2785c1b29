/*
 * Counts link taps and keeps the last name, empty without an argument.
 */
#include "tools/drive/models/walk_chat_model.h"

namespace walks {

void WalkChatModel::OpenLink(engine::ValueList args) {
    ++_opened;
    _lastLink = args.Count() > 0 ? args[0].ToString() : std::string();
}

} // namespace walks
