/*
 * Reads the acknowledged seasons from a reply's dictionary and reports acknowledgements back by
 * key. `SyncToServer` changes no field here, so the caller sets the matching one itself.
 */
#include "game/data/profiles/page_record_profile.h"

#include "engine/base/log.h"
#include "engine/base/number_parse.h"
#include "engine/base/ordered_dict.h"
#include "game/core/data/data_util.h"
#include "game/net/client.h"

namespace Zarn {

void PageRecordProfile::Load(const engine::ValueDict* dict) {
    // A missing dictionary keeps the whole record, while an empty one sets it to zero.
    if (dict == nullptr)
        return;
    _empireStartId = DataUtil::TryGetInt(*dict, "EO");
    _empireEndId = DataUtil::TryGetInt(*dict, "ER");
    _worldDominatorId = DataUtil::TryGetInt(*dict, "WD");
    _seasonManualId = DataUtil::TryGetInt(*dict, "SMO");
    _seasonManualTreasureOpenId = DataUtil::TryGetInt(*dict, "SMTO");
    ReadViewRecord(DataUtil::TryGetString(*dict, "EOTM"));
}

void PageRecordProfile::ReadViewRecord(const std::string& text) {
    // Reset first, so an empty text clears the last view. "12_3600.5" gives season 12 and time
    // 3600.5; "12" alone leaves the time at 0.
    _empireStartViewId = 0;
    _empireStartViewTime = 0.0;
    if (text.empty())
        return;
    const auto pieces = DataUtil::ParseStringList(text, '_');
    _empireStartViewId = engine::NumberParse::TryParseInt32(pieces[0]).value_or(0);
    if (pieces.size() > 1)
        _empireStartViewTime = engine::NumberParse::TryParseDouble(pieces[1]).value_or(0.0);
}

void PageRecordProfile::SyncToServer(std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= pageKeyList.size())
        return;
    // The index picks the key by position, 3 being "EOTM", so reordering `pageKeyList` changes
    // what callers send.
    engine::Log::Debug("Page record acknowledged: " + std::string(pageKeyList[static_cast<std::size_t>(index)]));
    // Nothing waits on it.
    Client::Request("SyncPageRecord", {engine::Value(std::string(pageKeyList[static_cast<std::size_t>(index)]))});
}

} // namespace Zarn
