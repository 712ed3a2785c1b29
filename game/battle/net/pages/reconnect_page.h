#pragma once

#include "game/ui/binding/property.h"
#include "game/ui/pages/abstract_page.h"

#include <array>
#include <cstdint>
#include <string>

namespace ZarnGUI {

/// Shows the attempts to get back into the battle room, with dots that grow by one each second,
/// and at the end the word that the game returns to the hangar.
class ReconnectPage : public AbstractPage {
public:
    static constexpr const char* kPageName = "ReconnectPage";

    static void ShowReconnect(std::int32_t reconnectCount, std::int32_t maxReconnectCount);
    static void ShowReconnectFailed();
    static void HideReconnect();

    std::string ReconnectText() const { return _privateReconnectTextProperty.Value; }

protected:
    void OnCreate() override {}
    void OnBringIn() override {}
    void OnDismiss(bool destroyed) override;
    void OnFrame() override;

private:
    void Refresh();

    static inline const std::array<const char*, 4> _ellipsisText{"   ", ".  ", ".. ", "..."};
    Zarn::Property<std::string> _privateReconnectTextProperty;
    float _ellipsisValue = 0.0f;
    std::int32_t _reconnectCount = 0;
    std::int32_t _maxReconnectCount = 0;
    bool _updating = false;
};

} // namespace ZarnGUI
