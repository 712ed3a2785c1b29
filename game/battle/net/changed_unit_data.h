#pragma once

#include "game/battle/net/network_data.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Zarn {

/// The changes of one unit's battle values since the room last sent them: HP, lives, deaths,
/// kills and score, each only when it changed. It is at the same time the byte-keyed unit data
/// table that a unit's data update merges, holding exactly the keys that came.
class ChangedUnitData : public ByteNetworkData {
public:
    /// Every property as the class declares it, the delta fields marked with their order.
    static std::span<const NDataProperty> DeclaredProperties();
    /// The delta fields, in bit order; computed once, when the class is first used.
    static const std::vector<NDataProperty>& Fields();

    std::int16_t Sequence() const;
    void SetSequence(std::int16_t value);
    std::uint8_t HashCode() const;
    void SetHashCode(std::uint8_t value);

    float HP() const;
    /// Marked only when it moves by more than a thousandth, or is marked already.
    void SetHP(float value);
    std::uint8_t LifeCount() const;
    void SetLifeCount(std::uint8_t value);
    std::uint8_t DieCount() const;
    void SetDieCount(std::uint8_t value);
    std::uint8_t KillCount() const;
    void SetKillCount(std::uint8_t value);
    std::int32_t Score() const;
    void SetScore(std::int32_t value);

    engine::Value GetVal(int i) const override;
    std::string ToString() const;

    /// Sequence, hash code and the delta block; the flag is cleared so that the record collects
    /// the next changes from nothing.
    static Bytes SerializeUnitData(ChangedUnitData& record);
    static ChangedUnitData DeserializeUnitData(std::span<const std::uint8_t> payload);

private:
    template <typename T>
    void SetField(int order, std::uint8_t key, T value, bool changed);
};

} // namespace Zarn
