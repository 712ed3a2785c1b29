// Battle records arrive from other players through the relay: the room's event parameters with
// their custom records, and the changed unit data. A truncated or garbled record is refused and
// never read past its bytes.

#include "engine/base/log.h"
#include "engine/relay/relay_codec.h"
#include "game/battle/net/battle_records.h"
#include "game/battle/net/changed_unit_data.h"
#include "game/battle/net/custom_types.h"
#include "game/battle/net/damage_data.h"

#include <cstddef>
#include <cstdint>
#include <exception>
#include <span>

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    engine::Log::SetConsoleLevel(engine::LogLevel::Exception);
    Zarn::CustomTypes::Register();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0)
        return 0;
    const std::span<const std::uint8_t> payload(data + 1, size - 1);
    try {
        switch (data[0] % 4) {
        case 0:
            (void)engine::RelayCodec::Decode(payload);
            break;
        case 1:
            (void)Zarn::ChangedUnitData::DeserializeUnitData(payload);
            break;
        case 2:
            (void)Zarn::CustomTypes::DeserializeTransformSyncData(payload);
            break;
        default:
            (void)Zarn::CustomTypes::DeserializeBroadcastDamageData(payload);
            break;
        }
    } catch (const std::exception&) {
        // a refused record
    }
    return 0;
}
