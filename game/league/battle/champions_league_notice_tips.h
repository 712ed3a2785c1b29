#pragma once

#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <cstdint>
#include <string>

namespace ZarnGUI {

/// The notice before the player's scheduled champions cup battle: what it is, a countdown to it,
/// and the way into its room. A player in a versus group is asked first whether to leave it. The
/// tip closes itself when the battle begins, and goes nowhere when the battle it was opened for
/// has given way to another.
class ChampionsLeague_NoticeTips : public AbstractPage {
public:
    static constexpr const char* kPageName = "ChampionsLeague_NoticeTips";

    std::string LeftTime() const { return _privateLeftTimeProperty.Value; }
    std::string Details() const { return _privateDetailsProperty.Value; }

    void OnTapAgree();
    void OnTapDisagree();

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnFrame() override;

private:
    Zarn::Property<std::string> _privateLeftTimeProperty;
    Zarn::Property<std::string> _privateDetailsProperty;
    double _battleTm = 0.0;
    double _lastRefreshTm = 0.0;
    std::string curGroupId;
};

} // namespace ZarnGUI
