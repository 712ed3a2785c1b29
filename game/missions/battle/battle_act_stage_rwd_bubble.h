#pragma once

#include "engine/math/vector.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_bubble.h"

#include <cstdint>
#include <memory>
#include <string>

namespace engine {
class FunctionValue;
} // namespace engine

namespace Zarn {
enum class GameMode : std::int32_t;
class GM_OfficerProfile;
} // namespace Zarn

namespace ZarnGUI {

/// One stage reward of a battle activity, above its mark on the progress bar: what it pays and
/// either "tap to receive" or the win that earns it. A tap on a reward due sends its claim and
/// calls the page's `handle` once. While "hasReward" is set, touches elsewhere leave it open, so
/// that a waiting reward is not dismissed by accident.
class BattleActStageRwdBubble : public AbstractBubble {
public:
    std::string Icon() const { return _privateIconProperty.Value; }
    bool Maskable() const { return _privateMaskableProperty.Value; }
    std::int32_t Amount() const { return _privateAmountProperty.Value; }
    std::int32_t State() const { return _privateStateProperty.Value; }
    std::string Tip() const { return _privateTipProperty.Value; }

    void OnTapBubble();
    void PlaceArrowAndBody() override;

    Zarn::GameMode gameMode{};
    std::int32_t stage = 0;
    std::shared_ptr<engine::FunctionValue> handle;

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnRefresh() override;
    void OnDismiss(bool destroyed) override;

private:
    void Fill();
    /// The stage's state in the record of the bubble's activity: 0, 1 or 2.
    /// The record of an officer mode, whose stage rewards it keeps itself; none for the others.
    std::shared_ptr<Zarn::GM_OfficerProfile> OfficerRecord() const;
    std::int32_t StageStatus() const;

    Zarn::Property<std::string> _privateIconProperty;
    Zarn::BoolProperty _privateMaskableProperty;
    Zarn::IntProperty _privateAmountProperty;
    Zarn::IntProperty _privateStateProperty;
    Zarn::Property<std::string> _privateTipProperty;
    engine::Vector3 _worldPos{};
    bool _hasWorldPos = false;
};

} // namespace ZarnGUI
