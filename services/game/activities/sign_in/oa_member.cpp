/*
 * Reads and replaces single members of the object that the profile keeps as JSON text under one
 * key. The text is parsed anew on each call, so a change to what Member answers is kept only once
 * SetMember stores it.
 */
#include "services/game/activities/sign_in/oa_member.h"

#include "engine/base/json.h"

namespace Zarn::Services {
namespace {

constexpr const char* kKey = "OAProfile";

// Null when the key is absent, holds no text, or the text is no JSON object.
std::shared_ptr<engine::ValueDict> Whole(const PlayerRecord& player) {
    const engine::Value* stored = player.profile.Find(kKey);
    if (stored == nullptr || !stored->Is<std::string>())
        return nullptr;
    const auto parsed = engine::Json::TryParse(stored->Get<std::string>());
    return parsed ? parsed->AsDict() : nullptr;
}

} // namespace

std::shared_ptr<engine::ValueDict> OAMember::Member(const PlayerRecord& player, const std::string& key) {
    const auto whole = Whole(player);
    const engine::Value* member = whole != nullptr ? whole->Find(key) : nullptr;
    return member != nullptr ? member->AsDict() : nullptr;
}

// Writes the whole object back, so the other members stay as they were.
void OAMember::SetMember(GameCall& call, const std::string& key, std::shared_ptr<engine::ValueDict> member) {
    auto whole = Whole(call.Player());
    if (whole == nullptr)
        whole = std::make_shared<engine::ValueDict>();
    whole->Set(key, engine::Value(std::move(member)));
    call.SetProfile(kKey, engine::Value(engine::Json::Write(engine::Value(whole))));
}

} // namespace Zarn::Services
