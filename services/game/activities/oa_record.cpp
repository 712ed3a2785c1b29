/*
 * Unpacks the JSON text stored in the profile into a working copy, lends out references into it
 * for callers to edit, and packs it again on Write. Edits not followed by Write are lost with the
 * object.
 */
#include "services/game/activities/oa_record.h"

#include "services/game/missions/battle/activity_mode_store.h"
#include "services/server_context.h"

#include "engine/base/json.h"
#include "engine/base/value_list.h"
#include "game/activities/oa_profile.h"

namespace Zarn::Services {
namespace {

/// The one member that is a list.
constexpr const char* kBulletin = "Bulletin";

} // namespace

OARecord::OARecord(GameCall& call) : _call(call) {
    PlayerRecord& player = call.Player();
    _now = call.Server().Clock().NowSeconds();
    _clock = ActivityModeStore::ClockOf(player, static_cast<double>(_now));
    if (const engine::Value* stored = player.profile.Find(kKey)) {
        const auto parsed = engine::Json::TryParse(stored->ToString());
        // Text that is missing, unparsable or not an object leaves the record empty instead of
        // failing.
        if (parsed && parsed->AsDict())
            _record = *parsed->AsDict();
    }
}

// A value of another type is replaced by an empty object, so the dereference below cannot meet
// null.
engine::ValueDict& OARecord::Member(const std::string& key) {
    const engine::Value* value = _record.Find(key);
    if (value == nullptr || value->AsDict() == nullptr)
        _record.Set(key, engine::Value(std::make_shared<engine::ValueDict>()));
    return *_record.Find(key)->AsDict();
}

engine::ValueList& OARecord::List(const std::string& key) {
    const engine::Value* value = _record.Find(key);
    if (value == nullptr || value->AsList() == nullptr)
        _record.Set(key, engine::Value(std::make_shared<engine::ValueList>()));
    return *_record.Find(key)->AsList();
}

void OARecord::Write() {
    // Called only for their side effect: each lookup creates its member if absent.
    for (const std::string& key : OAProfile::MemberKeys()) {
        if (key == kBulletin)
            List(key);
        else
            Member(key);
    }
    _call.SetProfile(kKey,
                     engine::Value(engine::Json::Write(engine::Value(std::make_shared<engine::ValueDict>(_record)))));
}

} // namespace Zarn::Services
