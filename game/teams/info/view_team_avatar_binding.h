#pragma once

#include "engine/scene/ref.h"
#include "engine/ui/ui_image.h"
#include "game/ui/binding/text_binding.h"

#include <string>

namespace Zarn {

/// Draws a team avatar code as the team's flag with its badge over it. A code is the flag's
/// index followed by the badge's, in decimal ("37": flag 3, badge 7); the creation page makes
/// two-character codes, and longer ones keep a leading zero before a one-digit index ("0412").
/// A code whose flag or badge has no sprite leaves the avatar as it was (hidden, when it never had one).
class ViewTeamAvatarBinding : public TextBinding {
public:
    engine::Ref<engine::UIImage> Team_B;
    engine::Ref<engine::UIImage> Team_F;
    bool MakePixelPerfect = true;
    float Scale = 1.0f;

    /// Splits a code by its length; a length other than 2, 3 or 4 gives flag "1" and badge "1".
    static void ParseAvatar(const std::string& value, std::string& badgeIndex, std::string& flagIndex);
    /// Sizes each simple image to its sprite times `scale`; `Scale` stays.
    void UpdateScale(float scale);

protected:
    void ApplyNewValue(std::string text) override;
};

} // namespace Zarn
