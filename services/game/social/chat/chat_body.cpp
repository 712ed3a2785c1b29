/*
 * Turns a posted chat body into the JSON text to store, or refuses it. The checks run from the raw
 * bytes to the parsed object to its text, each relying on the one before, and the first that fails
 * decides the code the sender gets. Only then are keys removed and the sender's name written.
 */
#include "services/game/social/chat/chat_body.h"

#include "services/core/player_text.h"
#include "services/game/game_call.h"

#include "engine/base/json.h"
#include "engine/base/utf16.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"

#include <algorithm>

namespace Zarn::Services {
namespace {

// Set by whoever receives the message, never by its sender.
constexpr const char* kReceiverKeys[] = {"SenderId", "ServerTimestamp", "_type", "from", "msgId", "_stm"};
// The sender's name is the one the server knows; these would be read before it.
constexpr const char* kAliasKeys[] = {"SenderAlias", "_alias", "_sendAlias"};

} // namespace

std::string ChatBody::Checked(const std::string& posted, const std::string& senderAlias) {
    if (!PlayerText::IsUtf8(posted))
        Fail(GameCode::kDataError, "the chat body is not valid UTF-8");
    const auto parsed = engine::Json::TryParse(posted);
    const auto body = parsed ? parsed->AsDict() : nullptr;
    if (body == nullptr)
        Fail(GameCode::kDataError, "the chat body is not a JSON object");
    const engine::Value* text = body->Find("_c");
    if (text == nullptr || !text->Is<std::string>())
        Fail(GameCode::kDataError, "the chat body has no text");
    const std::string& content = text->Get<std::string>();
    if (!PlayerText::IsText(content, PlayerText::Lines::Many))
        Fail(GameCode::kDataError, "the chat message holds a control or format character");
    if (!PlayerText::ShowsSomething(content))
        Fail(kEmpty, "the chat message is empty");
    const auto misc = CfgDataCollection::GetMiscCfgData();
    // Lines are newlines plus one, so "a\nb" is 2 and a trailing newline counts as a further line.
    // A character outside the basic plane takes 2 units of the length limit.
    const auto lines = 1 + std::count(content.begin(), content.end(), '\n');
    if (engine::Utf16::Length(content) > static_cast<std::size_t>(misc->ChatTextLimit()) ||
        lines > misc->ChatTextLineLimit())
        Fail(kTooLong, "the chat message is too long");
    engine::ValueDict stored = *body;
    for (const char* key : kReceiverKeys)
        stored.Remove(key);
    for (const char* key : kAliasKeys)
        stored.Remove(key);
    // Set replaces any "_sn" the sender posted, which is why that key is not among those removed
    // above. Other unknown keys are stored as they came.
    stored.Set("_sn", senderAlias);
    return engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(std::move(stored))));
}

} // namespace Zarn::Services
