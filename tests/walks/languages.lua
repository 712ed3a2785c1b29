-- Every language the language page offers, played as a player switches to it: the settings'
-- language page, the question, the hangar reloaded; then the hangar with its plane's values and the
-- versus choice, the campaign map with a mission's dialog and briefing, a battle with its pause menu,
-- and its result. On each screen every label a player sees is in the chosen language (names aside),
-- its font draws every character, and its text fits its box. The findings of all languages are
-- printed, then the walk fails on any.

host.patch("Zarn::Level1", "HotfixCheck", function(self) end)

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pilot = dofile(here .. "lib/pilot.lua")
local texts = dofile(here .. "lib/texts.lua")
local pages = dofile(here .. "lib/pages.lua")
local Prefs = host.type("engine::Preferences")
local User = host.type("Zarn::UserProfile")

-- The page's order, and each language's member name, which the choice is stored as.
local languages = { "English", "German", "Spanish", "French", "Italian", "ChineseSimplified", "ChineseTraditional",
                    "Japanese", "Portuguese", "Russian", "Korean" }

-- The page is shown and at rest, nothing coming in or going above it.
local page_up = pages.up

local settings = "PopPage_SettingPage/Frame/Panel/Body/"
local rows = "Setting_Settings/Rows/"
local alias_label = "MainPage/Top/Player/Alias"

local member = "English"
local findings = {}
local counts = {}

-- Looks at the screen as it stands and keeps what is wrong with it.
local function look(where)
    local names = { User.Inst():UserAlias() }
    local found = texts.check(member, member .. ", " .. where, names)
    local count = counts[member]
    for _, kind in ipairs({ "foreign", "overflow", "missing" }) do
        for _, line in ipairs(found[kind]) do
            if not findings[line] then
                findings[line] = true
                findings[#findings + 1] = line
                count[kind] = count[kind] + 1
                print(kind .. ": " .. line)
            end
        end
    end
    count.screens = count.screens + 1
end

local function hangar_up()
    wait_until(page_up("MainPage"), 40, "the hangar's main page")
    wait_until(function() return text_of(alias_label) ~= "" end, 10, "the pilot's name")
end

-- The language page and its question, as a player changes the language.
local function settings_page()
    pages.tap("MainPage/Right/Btns/Btn_Setting")
    wait_until(page_up("Setting_Settings"), 5, "the settings")
    look("the settings")
    shot(member .. "_settings")
end

local function switch_to(index)
    settings_page()
    pages.tap(rows .. "Language/Control")
    wait_until(page_up("Setting_Language"), 5, "the language page")
    look("the language page")
    pages.tap(settings .. "SubPage/Setting_Language/Languages/LanguageItem_" .. (index - 1))
    wait_until(page_up("ConfirmPage"), 5, "the question before the change")
    look("the language question")
    pages.tap("ConfirmPage/Frame/Panel/Body/Two/Right")
    local chosen = languages[index]
    wait_until(function() return Prefs.GetString("Language", "") == chosen end, 5, "the choice of " .. chosen)
    member = chosen
    hangar_up()
end

local function building(posId)
    return "MapUI/UIMapBuildingMgr/" .. posId .. "/TapTweenLayer/ForBubble"
end

-- The map, a mission's dialog and briefing, and the mission flown: the HUD looked at once the
-- enemies are up, then given up through the pause menu, its result looked at.
local function campaign()
    tap("MainPage/Bottom/Btns/Map")
    wait_until(page_up("MapUIPage"), 5, "the map page")
    wait_until(function() return exists(building("p1")) end, 15, "the missions on the map")
    local camera = component("MapUI", "Zarn::ViewMapController")
    -- The map at rest: its mask gone, no page coming, the camera still and taking taps on bases.
    local function map_at_rest()
        return not visible("MapMaskPage") and pages.settled() and not camera:IsMovingToFocus() and
               not camera:IsBlockBuildingTap()
    end
    wait_until(map_at_rest, 10, "the map settling")
    look("the map")
    shot(member .. "_map")
    camera:FocusBuildingImmediate("p1", 10)
    wait_until(function() return map_at_rest() and pages.takes_taps(building("p1")) end, 5, "the first mission in view")
    tap(building("p1"))
    wait_until(page_up("MapDialog_Common/BKG/Btn"), 5, "the mission's dialog")
    look("the mission's dialog")
    pages.tap("MapDialog_Common/BKG/Info")
    wait_until(page_up("PopPage_MapBattleInfo"), 5, "the briefing")
    look("the briefing")
    shot(member .. "_briefing")
    pages.tap("PopPage_MapBattleInfo/Frame/Panel/Body/Close")
    wait_until(function() return not visible("PopPage_MapBattleInfo") and pages.settled() end, 5, "the briefing closed")
    local seen_hud, seen_pause = false, false
    local function start()
        pages.tap("MapDialog_Common/BKG/Btn")
        wait_until(function() return pilot.loaded("Level3") or pilot.loaded("Level4") end, 15, "the battle starting")
    end
    local function watch(units, me, elapsed)
        if not seen_hud and elapsed > 3 then
            look("the battle")
            shot(member .. "_hud")
            seen_hud = true
        elseif seen_hud and not seen_pause then
            pilot.release_all()
            tap("HUDPage/TopRight/PosAdapter/Container/PauseBtn")
            wait_until(page_up("PopPage_PausePage/Frame/Panel/Body/Resume"), 5, "the pause menu")
            look("the pause menu")
            pages.tap("PopPage_PausePage/Frame/Panel/Body/Resume")
            wait_until(function() return not visible("PopPage_PausePage") end, 5, "the pause menu closed")
            seen_pause = true
        end
        return seen_pause and elapsed > 6
    end
    pilot.settings.on_result = function()
        look("the result")
    end
    pilot.fight(start, nil, nil, member .. "'s battle", member .. "_battle", "idle", watch)
    pilot.settings.on_result = nil
    assert(seen_hud, member .. ": the HUD was looked at")
    wait_until(page_up("MapUIPage"), 20, "back on the map")
    pages.tap("MapUIPage/BackButton")
    hangar_up()
end

-- First the check itself, on labels of its own: it finds an English text and a Chinese one in
-- German, a word broken in a box too narrow for it and a line run past its box, and passes a
-- German word that fits.
do
    local canvas = ui.canvas("LanguageChecks")
    local Wrap = host.type("engine::HorizontalWrapMode")
    local cases = {
        { "English", "Settings", 300, "the English text" },
        { "Chinese", "设置", 300, "a han character" },
        { "Broken", "Einstellungen", 100, "breaks in a box 100 wide" },
        { "Spilling", "Eine Zeile, die nicht umbricht", 200, "past its box" },
        { "Fitting", "Optionen", 300, nil },
    }
    for i, case in ipairs(cases) do
        local label = ui.label(canvas, case[1], case[2], { x = 0, y = 300 - 110 * i, w = case[3], h = 80 })
        if case[1] == "Spilling" then label:SetHorizontalOverflow(Wrap.Overflow) end
    end
    -- Once drawn, the labels are measured.
    wait_until(function()
        for _, l in ipairs(labels()) do
            if l.path:find("LanguageChecks/Fitting", 1, true) then return true end
        end
        return false
    end, 2, "the check's labels drawn")
    local found = texts.check("German", "the check")
    local all = {}
    for _, kind in ipairs({ "foreign", "overflow", "missing" }) do
        for _, line in ipairs(found[kind]) do all[#all + 1] = line end
    end
    for _, case in ipairs(cases) do
        local hits = 0
        for _, line in ipairs(all) do
            if line:find("LanguageChecks/" .. case[1] .. " ", 1, true) then
                hits = hits + 1
                assert(case[4] ~= nil and line:find(case[4], 1, true), "the check says " .. line)
            end
        end
        assert(hits == (case[4] and 1 or 0), "the check finds " .. hits .. " faults with the label " .. case[1])
    end
    canvas:GetGameObject():SetActive(false)
end

-- The plane's every value, and the versus choice with its locked modes and their levels.
local function hangar_panels()
    pages.tap("MainPage/PlanePanel/Detail")
    wait_until(function() return exists("MainPage/PlaneDetail/Scroll View/Viewport/Content/DetailAttr/PlaneDetailAttrItem_0") end,
               5, "the plane's values")
    wait(0.5)
    look("the plane's values")
    shot(member .. "_values")
    tap("MainPage/PlaneDetail/Close")
    wait_until(function() return not visible("MainPage/PlaneDetail") end, 5, "the plane's values closed")
    pages.tap("MainPage/State/Owned/Versus")
    wait_until(pages.up("PopPage_ChoosePvp"), 10, "the versus choice")
    look("the versus choice")
    shot(member .. "_versus")
    pages.tap("PopPage_ChoosePvp/Frame/Panel/Body/Close")
    wait_until(function() return pages.ready("MainPage") and not visible("PopPage_ChoosePvp") end, 10, "the hangar again")
end

launch_game()
login()
hangar_up()
-- The game starts in the language its environment names; the tour begins in English.
member = texts.current()
if member ~= languages[1] then
    counts[member] = { foreign = 0, overflow = 0, missing = 0, screens = 0 }
    switch_to(1)
end
for index, chosen in ipairs(languages) do
    counts[chosen] = { foreign = 0, overflow = 0, missing = 0, screens = 0 }
    assert(next(texts.load(chosen)) ~= nil, chosen .. " has no texts of its own")
    if index > 1 then switch_to(index) end
    assert(member == chosen)
    look("the hangar")
    shot(member .. "_hangar")
    hangar_panels()
    campaign()
end
-- The last language's settings, which no change of language after it has shown.
settings_page()
pages.tap(settings .. "Close")
wait_until(function() return pages.ready("MainPage") and not visible("PopPage_SettingPage") end, 10, "the settings closed")

print("language       screens  other language  overflow  no glyph")
for _, chosen in ipairs(languages) do
    local c = counts[chosen]
    print(string.format("%-18s %4d %12d %10d %9d", chosen, c.screens, c.foreign, c.overflow, c.missing))
end
assert(#findings == 0, #findings .. " findings, the first: " .. tostring(findings[1]))
