#pragma once

#include "engine/scene/ref.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_bubble.h"

#include <cstdint>
#include <memory>
#include <string>

namespace Zarn {
class HudPlaneCharItem;
}

namespace ZarnGUI {

/// The bubble beside a tapped item of the HUD's character strip: the character's name, what it
/// does in battle with its current values, and the time its effect has left. The HUD page refreshes
/// an open bubble in place while the character stays in the strip.
class HudPlaneCharBubble : public AbstractBubble {
public:
    static constexpr const char* kPageName = "HudPlaneCharBubble";
    static constexpr const char* kValueColour = "<color=#AF6709FF>{0}</color>";

    std::string Title() const { return _privateTitleProperty.Value; }
    std::string Msg() const { return _privateMsgProperty.Value; }
    std::string LeftTime() const { return _privateLeftTimeProperty.Value; }
    bool IgnoreTime() const { return _privateIgnoreTimeProperty.Value; }
    void SetLeftTime(const std::string& text) { _privateLeftTimeProperty.SetValue(text); }

    /// The character and plane shown.
    std::string CharFullTypeId;
    std::uint8_t PlaneHashCode = 0;

    void Refersh(const std::shared_ptr<Zarn::HudPlaneCharItem>& item);
    /// The in-battle description filled with the record's values and meet count.
    static std::string getCharBubbleMsg(const Zarn::HudPlaneCharItem& item);
    /// "LeftIn" and the seconds in the short time format.
    static std::string LeftTimeText(double seconds);
    /// Whether a hash code is the local player's plane.
    static bool IsLocalPlane(std::uint8_t hashCode);

protected:
    void OnCreate() override;
    void OnBringIn() override;

private:
    Zarn::Property<std::string> _privateTitleProperty{std::string()};
    Zarn::Property<std::string> _privateMsgProperty{std::string()};
    Zarn::Property<std::string> _privateLeftTimeProperty{std::string()};
    Zarn::BoolProperty _privateIgnoreTimeProperty;
};

} // namespace ZarnGUI
