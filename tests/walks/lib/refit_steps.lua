-- Steps of a plane's refit that several walks play from the hangar's main page: buying missiles
-- on the weapon page and seeing them hang on the plane's pylons, and researching a technology
-- position to its top level. Each step checks the balances it changes against the player's profile.
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/lib/"
local guide = dofile(here .. "guide_paths.lua")
local level_up = dofile(here .. "level_up.lua")
local touch = dofile(here .. "touch_targets.lua")
local User = host.type("Zarn::UserProfile")
local Text = host.type("Zarn::LanguageManager").GetValue

local steps = { guide = guide }

local Missiles = "Weapon_Missile/Scroll View/Viewport/Content/"
local Tree = "PopPage_TechPage/Scroll View/Viewport/Content/Tree/"
steps.missiles = Missiles
steps.tree = Tree

local pages = dofile(here .. "pages.lua")
local page_up = pages.up

-- The weapon page from the main page's missile or cannon entry.
function steps.open_weapons(which)
    tap(which == "Cannon" and guide.path.cannon or guide.path.missile)
    wait_until(page_up("Main_Weapon"), 5, "the weapon page")
    wait(1)
end

function steps.back_to_hangar()
    tap(guide.path.weapon_back)
    wait_until(page_up("MainPage"), 5, "the main page again")
end

local component_of = dofile(here .. "objects.lua").component_of

-- How many objects of the subtree carry a component of the class (and have the name, if given).
local function count_with(object, typeName, name)
    local n = ((name == nil or object:GetName() == name) and component_of(object, typeName) ~= nil) and 1 or 0
    local t = object:GetTransform()
    for i = 0, t:ChildCount() - 1 do
        n = n + count_with(t:GetChild(i):GetGameObject(), typeName, name)
    end
    return n
end
steps.count_with = count_with

local function distance(a, b)
    local dx, dy, dz = a.x - b.x, a.y - b.y, a.z - b.z
    return math.sqrt(dx * dx + dy * dy + dz * dz)
end

-- Whether the missile model of the code hangs on both first pylons of the plane on show: the
-- model is drawn, sits on its pylon, and the two pylons lie under the wings, one each side of
-- the fuselage at the same height and reach.
function steps.hung(code)
    local left, right = find("ML0"), find("MR0")
    if not (left and right and visible("ML0/" .. code) and visible("MR0/" .. code)) then
        return false
    end
    for _, mount in ipairs({ left, right }) do
        local model = find(mount:GetName() .. "/" .. code)
        if model:GetTransform():GetParent() ~= mount:GetTransform() then return false end
        if distance(model:GetTransform():GetPosition(), mount:GetTransform():GetPosition()) > 0.01 then
            return false
        end
        if count_with(model, "engine::MeshRenderer") == 0 then return false end
    end
    local l, r = left:GetTransform():GetLocalPosition(), right:GetTransform():GetLocalPosition()
    return l.x < -0.1 and r.x > 0.1 and math.abs(l.x + r.x) < 0.01 and math.abs(l.y - r.y) < 0.01
        and math.abs(l.z - r.z) < 0.01 and l.y <= 0
end

-- From the main page: two packs of Viper missiles (20 for 1,000 gold), bought on the missile
-- tab with one tap on the purchase, equipped at once and hung under the wings back in the hangar.
function steps.buy_vipers()
    local gold = User.Inst():Gold()
    steps.open_weapons("Missile")
    shot("missile_tab")
    touch.check("/Main_Weapon/")
    assert(visible(Missiles .. "WeaponItem_0/NotInMarket/Free/Equipped"), "the free missile is equipped")
    assert(text_of(Missiles .. "WeaponItem_0/NotInMarket/Free/Tip") == Text("Free"), "the free missile costs nothing")
    assert(not visible(Missiles .. "WeaponItem_1/NotInMarket/NotFree/Own"), "no Viper missiles are held yet")
    tap(Missiles .. "WeaponItem_1/NotInMarket/NotFree/Buy")
    wait_until(page_up("PopPage_BuyWeapon"), 5, "the weapon purchase page")
    local amount = "PopPage_BuyWeapon/Frame/Panel/Body/Chunk/Amount"
    assert(text_of(amount) == "+10 " .. Text("AMMO"), "one pack holds ten missiles")
    tap("PopPage_BuyWeapon/Frame/Panel/Body/Chunk/Reduce")
    wait(0.3)
    assert(text_of(amount) == "+10 " .. Text("AMMO"), "the minus stops at one pack")
    tap("PopPage_BuyWeapon/Frame/Panel/Body/Chunk/Plus")
    wait_until(function() return text_of(amount) == "+20 " .. Text("AMMO") end, 5, "two packs of twenty")
    assert(text_of("PopPage_BuyWeapon/Purchase/Value") == host.type("Zarn::NumberText").Count(1000), "two packs cost 1000 gold")
    shot("buy_missiles")
    tap("PopPage_BuyWeapon/Purchase")
    wait_until(function() return User.Inst():Gold() == gold - 1000 end, 10, "the purchase to be paid")
    wait_until(function() return text_of("PopPage_BuyWeapon/Frame/Panel/Body/Current") == Text("AMMO") .. ": 20" end, 5,
               "the page to show the missiles held")
    assert(text_of("PopPage_BuyWeapon/Frame/Panel/Body/ActiveTag") == Text("WeaponActive"), "a bought missile is equipped")
    tap("PopPage_BuyWeapon/Close")
    wait_until(function() return not visible("PopPage_BuyWeapon") end, 5, "the purchase page to close")
    wait_until(pages.up("Main_Weapon"), 5, "the weapon page at rest")
    shot("missile_bought")
    touch.check("/Main_Weapon/")
    assert(text_of(Missiles .. "WeaponItem_1/Amount") == Text("AMMO") .. Text(":") .. "20", "the list shows the twenty missiles")
    assert(visible(Missiles .. "WeaponItem_1/NotInMarket/NotFree/Own/Equipped"), "the Viper is now equipped")
    assert(visible(Missiles .. "WeaponItem_0/NotInMarket/Free/Button_Active"), "the free missile can be equipped again")
    steps.back_to_hangar()
    -- The main page announces weapons that come otherwise (a chest's, a reward's), not a purchase.
    assert(not exists("MainPage/Bottom/Weapon/Missile/BubbleUnit"), "a bought missile is not announced as new")
    wait_until(function() return steps.hung("M2") end, 5, "the Viper pair on the pylons under the wings")
    shot("missiles_under_wings")
    assert(text_of("MainPage/Bottom/Weapon/Missile/Amount") == "20", "the main page counts the missiles")
    assert(User.Inst():Gold() == gold - 1000, "the missiles cost 1000 gold")
end

-- A position's level as its card reads it, "Level 2/5" in English.
local function level_label(level)
    return (Text("TechLevelLabel"):gsub("{0}", level .. "/5"))
end
steps.level_label = level_label

local function position(index)
    return text_of(Tree .. "TechItem_" .. (index - 1) .. "/Level")
end
steps.position = position

-- The refit page's technology tab from the main page.
function steps.open_refit()
    wait_until(page_up("MainPage"), 10, "the main page")
    tap(guide.path.refit)
    wait_until(page_up("PopPage_TechPage"), 5, "the technology tab")
    wait(1)
end

-- On the open technology tab: the first position researched from level 0 to its top level 5,
-- level n for 200 n gold (3,000 in all); a pilot's level-up page on the way is closed. The
-- position after it opens. Returns the gold paid.
function steps.research_first_position()
    local before = User.Inst():Gold()
    assert(position(1) == level_label(0), "the first position is open at level 0")
    assert(text_of(Tree .. "TechItem_0/Name") == Text("techName_Agility"), "a position names its technology")
    assert(text_of(Tree .. "TechItem_0/Effect"):match("^" .. Text("techPara_Agility") .. " %+[%d.]+%%$"),
           "and what its next level gives")
    assert(position(6) == Text("TechLevelLocked"), "a closed position says so")
    assert(visible(Tree .. "TechItem_5/Closed"), "the position that needs it is closed")
    for level = 1, 5 do
        tap(guide.path.first_technology)
        wait_until(page_up("PopPage_TechUpgrade"), 5, "the technology upgrade page")
        if level == 1 then shot("technology_upgrade") end
        tap(guide.path.research)
        if level == 1 then
            -- The research flashes over the technology's picture as it is asked for.
            wait(0.15)
            assert(visible("PopPage_TechUpgrade/BackgroundNoTab/Panel/UpgradeAnim"), "the upgrade flash plays")
            shot("technology_upgrade_flash")
        end
        wait_until(function() return User.Inst():Gold() == before - 100 * level * (level + 1) end, 10,
                   "the level's gold to be paid")
        local reads = level < 5 and level_label(level) or Text("UpgradeCompleted")
        wait_until(function() return position(1) == reads end, 5, "the tree to follow the reply")
        wait(0.5)
        if level == 1 and not visible("PopPage_LevelUpPage") then
            -- The tip names the level researched, one of the five, not the whole research.
            local said = (Text("TechLevelResearched"):gsub("{0}", "1"))
            assert(text_of("TipsParent/TipsTemplate/Label") == said,
                   "the research's tip: " .. text_of("TipsParent/TipsTemplate/Label"))
            shot("research_complete_tip")
        end
        if visible("PopPage_LevelUpPage") then
            -- The research's pilot experience raised the player's level.
            level_up.close("player_level_up", "player_level_up_story")
        end
        if visible("PopPage_TechUpgrade") then
            tap(guide.path.research_close)
            wait_until(function() return not visible("PopPage_TechUpgrade") end, 5, "the upgrade page to close")
        end
        if level == 5 then
            -- The position researched to its top flashes on the tree.
            wait_until(function() return visible(Tree .. "TechItem_0/UpgradeAnim") end, 2, "the completion flash")
            shot("technology_full_flash")
        end
        wait(0.5)
    end
    assert(User.Inst():Gold() == before - 3000, "a full position cost 3000 gold")
    assert(not visible(Tree .. "TechItem_5/Closed") and position(6) == level_label(0), "the full position opened the one after it")
    shot("technology_full")
    tap(guide.path.first_technology)
    wait_until(page_up("PopPage_TechUpgrade"), 5, "the full position's page")
    assert(not visible("PopPage_TechUpgrade/NotFull/CenterButton"), "a full position offers no further level")
    tap(guide.path.research_close)
    wait_until(function() return not visible("PopPage_TechUpgrade") end, 5, "the page to close")
    return 3000
end

return steps
