#pragma once

#include "engine/math/vector.h"
#include "engine/scene/ref.h"
#include "game/ui/binding/numeric_binding.h"

#include <string>

namespace Zarn {

class CustomText;

/// Styles a player's name by its style code: codes 2 and 3 turn it gold and lay an effect copy
/// of the text (the template `particleName`) over it; any other code shows it plain.
class UserAliasEffectBinding : public NumericBinding {
public:
    engine::Color originColor = engine::Color::White();
    engine::Color smColor{243.0f / 255.0f, 189.0f / 255.0f, 48.0f / 255.0f, 1.0f};
    std::string particleName = "UserAliasEffect";
    engine::Ref<CustomText> effectText;

    void ApplyNewValue(double val) override;
    void CreateParticle();
    void SyncTextStyle();
    void HideParticle();
    void ApplyTextColor(engine::Color c);
    CustomText* OriginText();

private:
    engine::Ref<CustomText> _originText;
};

} // namespace Zarn
