/*
 * Turns an avatar code into a flag image and a badge image. The code is split into two indices,
 * each index names a sprite, and both images change together or not at all. With pixel-perfect
 * drawing on, each new avatar is also sized by `Scale`.
 */
#include "game/teams/info/view_team_avatar_binding.h"

#include "game/data/assets/loader.h"
#include "game/ui/binding/view_image_binding.h"

namespace Zarn {
namespace {

/// A two-digit index as written in a code, with its leading zero dropped.
std::string Index(const std::string& digits) {
    // "05" becomes "5" and "00" becomes "0"; "12" stays as it is.
    return digits.size() == 2 && digits[0] == '0' ? digits.substr(1) : digits;
}

/// An image that never got its sprite stays hidden rather than show a blank plate.
void HideBlank(engine::UIImage* image) {
    if (image != nullptr)
        image->SetEnabled(image->GetSprite() != nullptr);
}

// Images of other types, such as sliced ones, keep their laid-out size.
void FitSimple(engine::UIImage* image, float scale) {
    if (image != nullptr && image->GetType() == engine::UIImage::Type::Simple)
        ViewImageBinding::SetNativeSize(*image, {scale, scale});
}

} // namespace

// The flag gets the shorter part of a three-character code: "312" is flag 3 with badge 12, and
// "305" flag 3 with badge 5. Only the length is checked, not whether the characters are digits.
void ViewTeamAvatarBinding::ParseAvatar(const std::string& value, std::string& badgeIndex, std::string& flagIndex) {
    switch (value.size()) {
    case 2:
        flagIndex = value.substr(0, 1);
        badgeIndex = value.substr(1, 1);
        break;
    case 3:
        flagIndex = value.substr(0, 1);
        badgeIndex = Index(value.substr(1, 2));
        break;
    case 4:
        flagIndex = Index(value.substr(0, 2));
        badgeIndex = Index(value.substr(2, 2));
        break;
    default:
        flagIndex = "1";
        badgeIndex = "1";
        break;
    }
}

void ViewTeamAvatarBinding::ApplyNewValue(std::string text) {
    engine::UIImage* flag = Team_B.Get();
    engine::UIImage* badge = Team_F.Get();
    if (flag == nullptr || badge == nullptr)
        return;
    if (text.empty()) {
        HideBlank(flag);
        HideBlank(badge);
        return;
    }
    std::string badgeIndex;
    std::string flagIndex;
    ParseAvatar(text, badgeIndex, flagIndex);
    const std::shared_ptr<engine::Sprite> flagSprite = Loader::SpriteLoader("Team_B_" + flagIndex);
    const std::shared_ptr<engine::Sprite> badgeSprite = Loader::SpriteLoader("Team_F_" + badgeIndex);
    // Both sprites are loaded before either image is touched, so a new flag never appears with an
    // old badge.
    if (!flagSprite || !badgeSprite) {
        HideBlank(flag);
        HideBlank(badge);
        return;
    }
    flag->SetSprite(flagSprite);
    badge->SetSprite(badgeSprite);
    flag->SetEnabled(true);
    badge->SetEnabled(true);
    if (MakePixelPerfect)
        UpdateScale(Scale);
}

void ViewTeamAvatarBinding::UpdateScale(float scale) {
    FitSimple(Team_B.Get(), scale);
    FitSimple(Team_F.Get(), scale);
}

} // namespace Zarn
