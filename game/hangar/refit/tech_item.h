#pragma once

#include "engine/math/vector.h"
#include "game/ui/binding/context.h"
#include "game/ui/binding/typed_properties.h"

#include <array>
#include <cstdint>
#include <string>

namespace ZarnGUI {

/// One of the 25 positions of a plane's technology tree on the technology page: its place in the
/// tree, its icon, its level against its top level while it is open, and whether the player can
/// raise it now. A tap on an open position opens its upgrade page.
class TechItem : public Zarn::ItemContext {
public:
    /// The tree canvas: position p sits at entry p; entries 0 and 26 bound the scrolling.
    static constexpr std::array<engine::Vector2, 27> Position{{
        {0, 2002},    {0, 1702},    {0, 1402},     {-400, 1002}, {400, 1002}, {-400, 702},  {400, 702},
        {-600, 302},  {-200, 302},  {200, 302},    {600, 302},   {-600, 2},   {-200, 2},    {200, 2},
        {600, 2},     {-600, -298}, {-200, -298},  {200, -298},  {600, -298}, {-400, -698}, {400, -698},
        {-400, -998}, {400, -998},  {-400, -1298}, {400, -1298}, {0, -1698},  {0, -1998},
    }};

    std::string curPlaneCode;
    bool IsFull = false;

    void SetUp(std::int32_t id);
    /// Reads the position's state for the plane the hangar shows.
    void Refresh();
    /// As `Refresh`, for a given plane.
    void RefreshFor(const std::string& planeCode);
    void Click();

    std::int32_t Index() const { return _privateIndexProperty.Value; }
    bool IsOpen() const { return _privateIsOpenProperty.Value; }
    bool IsMaxLevel() const { return _privateIsMaxLevelProperty.Value; }
    std::string Progress() const { return _privateProgressProperty.Value; }
    engine::Vector3 Pos() const { return _privatePosProperty.Value; }
    std::string Icon() const { return _privateIconProperty.Value; }
    bool CanUpgrade() const { return _privateCanUpgradeProperty.Value; }
    /// The position's technology name, what its next level gives ("Speed +2%") and its level in
    /// words ("Level 1/5"), so that the tree reads without opening each position.
    std::string Name() const { return _privateNameProperty.Value; }
    std::string Effect() const { return _privateEffectProperty.Value; }
    std::string Level() const { return _privateLevelProperty.Value; }

private:
    Zarn::IntProperty _privateIndexProperty;
    Zarn::BoolProperty _privateIsOpenProperty;
    Zarn::BoolProperty _privateIsMaxLevelProperty;
    Zarn::Property<std::string> _privateProgressProperty;
    Zarn::Vector3Property _privatePosProperty;
    Zarn::Property<std::string> _privateIconProperty;
    Zarn::BoolProperty _privateCanUpgradeProperty;
    Zarn::Property<std::string> _privateNameProperty;
    Zarn::Property<std::string> _privateEffectProperty;
    Zarn::Property<std::string> _privateLevelProperty;
};

} // namespace ZarnGUI
