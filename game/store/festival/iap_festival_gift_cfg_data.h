#pragma once

#include "engine/base/date_time.h"
#include "game/data/tables/text_cfg_data.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Zarn {

/// One festival window of the store: its tag (which names its title and banner), when it opens,
/// how many hours it lasts, its packages and whether it has a free gift.
struct FestivalGift {
    std::int32_t id = 0;
    std::string tag;
    engine::DateTime startTime;
    double duration = 0.0;
    std::vector<std::int32_t> IAPGift;
    bool hasFreeGift = false;

    engine::DateTime EndTime() const;
    /// Open now, at the player's zone: from its start, up to but not at its end.
    bool Effective() const;
    bool EffectiveAt(engine::DateTime now) const;
    std::string GetIAPGiftStr() const;
    std::string ToString() const;
};

/// The festival windows ("iapFestivalGift"), in file order: one JSON object whose members are
/// festivals keyed by id, each with "tag", "s" (start), "h" (hours), "f" (free gift) and "g"
/// (primary keys joined by ','). A festival that cannot be read is logged and skipped.
class IAPFestivalGiftCfgData : public TextCfgData {
public:
    std::string ConfigFileName() const override { return "iapFestivalGift"; }

    const std::vector<FestivalGift>& Festivals() const { return iapFestivalGift; }
    bool IsFestival() const;
    /// The first festival open now, in file order; none outside every window.
    const FestivalGift* GetActiveFestivalGift() const;
    /// An open festival has a free gift that the player has not received yet.
    bool FreeAndCanReceive() const;

protected:
    void Load(const std::optional<std::string>& text) override;

private:
    std::vector<FestivalGift> iapFestivalGift;
};

} // namespace Zarn
