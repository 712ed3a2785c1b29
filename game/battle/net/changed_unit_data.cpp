/*
 * Keeps one unit's changed battle values in a byte-keyed table and turns them into a compact delta
 * and back. The setters of the delta fields compare with the stored value and mark a bit when it
 * changed; serializing writes the sequence and hash code, then the marked fields, and clears the
 * marks. Sequence and hash code have no bit, because they travel with every record. Writer and
 * reader share one field list, which fixes the meaning of each bit.
 */
#include "game/battle/net/changed_unit_data.h"

#include "engine/base/formatter.h"
#include "game/battle/net/cloud_msg_key.h"
#include "game/battle/net/protocol.h"

#include <cmath>

namespace Zarn {

namespace {

// These orders serve both as change bits and as positions in Fields(), so they have to run from 0
// without gaps and agree with the declared order attributes.
constexpr int kHp = 0;
constexpr int kLifeCount = 1;
constexpr int kDieCount = 2;
constexpr int kKillCount = 3;
constexpr int kScore = 4;
// HP changes below this are noise of the float arithmetic, not news.
constexpr float kHpEpsilon = 0.001f;

// A key that was never stored reads as zero, so a fresh record compares new values with 0.
template <typename T>
T Read(const engine::Value& value) {
    if (value.IsNone())
        return T{};
    if constexpr (std::is_same_v<T, float>)
        return value.ToSingle();
    else
        return static_cast<T>(value.ToInt64());
}

} // namespace

std::span<const NDataProperty> ChangedUnitData::DeclaredProperties() {
    static const NDataProperty declared[] = {
        {"Sequence", CloudMsgKey::Sequence, NDataKind::Short, std::nullopt},
        {"HashCode", CloudMsgKey::HashCode, NDataKind::Byte, std::nullopt},
        {"HP", CloudMsgKey::Hp, NDataKind::Float, NDataOrderAttribute{kHp}},
        {"LifeCount", CloudMsgKey::LifeCount, NDataKind::Byte, NDataOrderAttribute{kLifeCount}},
        {"DieCount", CloudMsgKey::DieCount, NDataKind::Byte, NDataOrderAttribute{kDieCount}},
        {"KillCount", CloudMsgKey::KillCount, NDataKind::Byte, NDataOrderAttribute{kKillCount}},
        {"Score", CloudMsgKey::Score, NDataKind::Int, NDataOrderAttribute{kScore}},
    };
    return declared;
}

const std::vector<NDataProperty>& ChangedUnitData::Fields() {
    static const std::vector<NDataProperty> fields = GetPropertyInfos(DeclaredProperties());
    return fields;
}

// An unmarked field is stored only when it changed, but a marked one takes every new value. Lives
// going from 3 to 2 and back to 3 before a send therefore end as 3, not as the stale 2. On a fresh
// record, setting a score of 0 stores nothing.
template <typename T>
void ChangedUnitData::SetField(int order, std::uint8_t key, T value, bool changed) {
    if (!HasData(order) && !changed)
        return;
    Put(key, engine::Value(value));
    SetCheck(order);
}

std::int16_t ChangedUnitData::Sequence() const {
    return Read<std::int16_t>(Get(CloudMsgKey::Sequence));
}

void ChangedUnitData::SetSequence(std::int16_t value) {
    Put(CloudMsgKey::Sequence, engine::Value(value));
}

std::uint8_t ChangedUnitData::HashCode() const {
    return Read<std::uint8_t>(Get(CloudMsgKey::HashCode));
}

void ChangedUnitData::SetHashCode(std::uint8_t value) {
    Put(CloudMsgKey::HashCode, engine::Value(value));
}

float ChangedUnitData::HP() const {
    return Read<float>(Get(CloudMsgKey::Hp));
}

void ChangedUnitData::SetHP(float value) {
    // The comparison is with the stored HP, so skipped small steps add up: from 100, a value of
    // 100.0005 is dropped, but 100.002 is then stored.
    SetField(kHp, CloudMsgKey::Hp, value, std::fabs(value - HP()) > kHpEpsilon);
}

std::uint8_t ChangedUnitData::LifeCount() const {
    return Read<std::uint8_t>(Get(CloudMsgKey::LifeCount));
}

void ChangedUnitData::SetLifeCount(std::uint8_t value) {
    SetField(kLifeCount, CloudMsgKey::LifeCount, value, value != LifeCount());
}

std::uint8_t ChangedUnitData::DieCount() const {
    return Read<std::uint8_t>(Get(CloudMsgKey::DieCount));
}

void ChangedUnitData::SetDieCount(std::uint8_t value) {
    SetField(kDieCount, CloudMsgKey::DieCount, value, value != DieCount());
}

std::uint8_t ChangedUnitData::KillCount() const {
    return Read<std::uint8_t>(Get(CloudMsgKey::KillCount));
}

void ChangedUnitData::SetKillCount(std::uint8_t value) {
    SetField(kKillCount, CloudMsgKey::KillCount, value, value != KillCount());
}

std::int32_t ChangedUnitData::Score() const {
    return Read<std::int32_t>(Get(CloudMsgKey::Score));
}

void ChangedUnitData::SetScore(std::int32_t value) {
    SetField(kScore, CloudMsgKey::Score, value, value != Score());
}

engine::Value ChangedUnitData::GetVal(int i) const {
    return Get(Fields().at(static_cast<std::size_t>(i)).Key);
}

std::string ChangedUnitData::ToString() const {
    std::string text = engine::Format("HashCode:{0},Sequence:{1}\n", static_cast<std::int32_t>(HashCode()),
                                      static_cast<std::int32_t>(Sequence()));
    const std::vector<NDataProperty>& fields = Fields();
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (HasData(static_cast<int>(i)))
            text += std::string(fields[i].Name) + ":" + GetVal(static_cast<int>(i)).ToString() + "\n";
    }
    return text;
}

NetworkData::Bytes ChangedUnitData::SerializeUnitData(ChangedUnitData& record) {
    Bytes out;
    // The three extra bytes are the two of the sequence and the one of the hash code.
    out.reserve(GetSize(record, Fields()) + 3);
    const Protocol::Bytes sequence = Protocol::SerializeShort(record.Sequence());
    out.insert(out.end(), sequence.begin(), sequence.end());
    out.push_back(record.HashCode());
    SerializeByteNObject(record, Fields(), out);
    record.ClearFlag();
    return out;
}

// Reads in exactly the order of writing, with one offset carried through all three steps.
ChangedUnitData ChangedUnitData::DeserializeUnitData(std::span<const std::uint8_t> payload) {
    ChangedUnitData record;
    std::int32_t offset = 0;
    record.SetSequence(Protocol::DeserializeShort(payload, offset));
    record.SetHashCode(Protocol::DeserializeByte(payload, offset));
    DeserializeByteNObject(record, Fields(), payload, offset);
    return record;
}

} // namespace Zarn
