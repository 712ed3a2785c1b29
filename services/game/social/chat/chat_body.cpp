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

bool ChatBody::IsValidUtf8(const std::string& text) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
    const std::size_t size = text.size();
    for (std::size_t i = 0; i < size;) {
        const unsigned char lead = bytes[i];
        std::size_t length = 0;
        std::uint32_t code = 0;
        if (lead < 0x80) {
            ++i;
            continue;
        }
        if ((lead & 0xE0) == 0xC0) {
            length = 2;
            code = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            code = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            code = lead & 0x07;
        } else {
            return false;
        }
        if (i + length > size)
            return false;
        for (std::size_t k = 1; k < length; ++k) {
            if ((bytes[i + k] & 0xC0) != 0x80)
                return false;
            code = (code << 6) | (bytes[i + k] & 0x3F);
        }
        const std::uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
        if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
            return false;
        i += length;
    }
    return true;
}

std::string ChatBody::Checked(const std::string& posted, const std::string& senderAlias) {
    if (!IsValidUtf8(posted))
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
    const auto lines = 1 + std::count(content.begin(), content.end(), '\n');
    if (engine::Utf16::Length(content) > static_cast<std::size_t>(misc->ChatTextLimit()) ||
        lines > misc->ChatTextLineLimit())
        Fail(kTooLong, "the chat message is too long");
    engine::ValueDict stored = *body;
    for (const char* key : kReceiverKeys)
        stored.Remove(key);
    for (const char* key : kAliasKeys)
        stored.Remove(key);
    stored.Set("_sn", senderAlias);
    return engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(std::move(stored))));
}

} // namespace Zarn::Services
