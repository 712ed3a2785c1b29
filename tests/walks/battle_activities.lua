-- The battle activities of the campaign map, each in a part of its own.
-- Dr Ghost: a pilot at his level finds the laboratory on the map and opens his page with three
-- attacks; a run flown until the second wave comes and then given up takes one attack and leaves
-- a chest, which holds the page (no close, no boards) until it is opened; the boards then list
-- the pilot's own row this week and of all time.
-- Col Sato: a pilot with his medals finds his base open on the map; the page offers the run,
-- the join takes it, the page then asks for a plane of the next level's class, and the chosen
-- plane stands on the page with the fight.

host.patch("Zarn::Level1", "HotfixCheck", function(self) end)

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pilot = dofile(here .. "lib/pilot.lua")
local chest_summary = dofile(here .. "lib/chest_summary.lua")
local pages = dofile(here .. "lib/pages.lua")
local Text = host.type("Zarn::LanguageManager").GetValue
local User = host.type("Zarn::UserProfile")
local page_up = pages.up

local function enter_map()
    tap("MainPage/Bottom/Btns/Map")
    wait_until(page_up("MapUIPage"), 5, "the map page")
    wait_until(function() return exists("MapUI/UIMapBuildingMgr/p1") end, 15, "the missions on the map")
    wait_until(function() return not visible("MapMaskPage") end, 10, "the map settling")
    wait_until(pages.settled, 5, "the pages at rest")
end

local function camera()
    return component("MapUI", "Zarn::ViewMapController")
end

-- Taps through the opening page, the reveal and the summary of a chest being opened.
local Tweens = host.type("engine::Tweens")
local function take_chest(photo)
    wait_until(function()
        local page = pages.ready("PopPage_ChestOpen") and component("PopPage_ChestOpen", "ZarnGUI::PopPage_ChestOpen")
        return page and page:GotResponse() and #Tweens.Of(page.chestImage:GetTransform()) == 0
    end, 10, "the opening page with the chest landed")
    shot(photo)
    tap("PopPage_ChestOpen/Chest")
    wait_until(function() return visible("PopPage_ChestInclude") or visible("PopPage_ChestBalance") end, 10,
               "the reveal")
    local taps = 0
    while visible("PopPage_ChestInclude") and taps < 20 do
        wait(0.8)
        if visible("PopPage_ChestInclude/Backdrop") then
            tap("PopPage_ChestInclude/Backdrop")
        end
        taps = taps + 1
    end
    wait_until(page_up("PopPage_ChestBalance"), 10, "the summary")
    chest_summary.close(photo .. "_summary")
end

local ghost_page = "PopPage_DrGhost"
local ghost_body = ghost_page .. "/Frame/Panel/Body/"
local function ghost()
    return component(ghost_page, "ZarnGUI::PopPage_DrGhost")
end

local function open_dr_ghost(what)
    camera():FocusBuildingImmediate("v3", 10)
    wait(1)
    wait_until(function() return visible("MapUI/UIMapBuildingMgr/v3/Activity/Building") end, 5,
               what .. ": Dr Ghost's laboratory on the map")
    tap("MapUI/UIMapBuildingMgr/v3/Activity/Building")
    wait_until(page_up(ghost_page), 5, what .. ": Dr Ghost's page")
    wait(1.2)
end

local function dr_ghost()
    enter_map()
    open_dr_ghost("the first visit")
    assert(ghost():LeftTimes() == "3/3", "a new pilot has three attacks, not " .. ghost():LeftTimes())
    assert(ghost():State() == 0, "and may fight")
    shot("dr_ghost_page")

    -- The rules of the mode.
    tap(ghost_body .. "Info")
    wait_until(page_up("PopPage_BattleActInfo"), 5, "Dr Ghost's rules")
    shot("dr_ghost_rules")
    tap("PopPage_BattleActInfo/Frame/Panel/Body/Close")
    wait_until(function() return not visible("PopPage_BattleActInfo") end, 5, "the rules to close")
    wait_until(pages.settled, 5, "the pages at rest")

    -- A run: the pilot fights the first wave down, then gives up once the second comes.
    local result = pilot.fight(function()
        tap(ghost_body .. "Action/Fight")
        wait_until(function() return pilot.loaded("Level3") or pilot.loaded("Level4") end, 15, "Dr Ghost's battle")
        host.type("engine::Random").Shared():InitState(7)
    end, nil, "HL", "Dr Ghost", "dr_ghost_battle", "until", function()
        local run = component("/Level4/BattleManager", "Zarn::GameCtl_DrGhost")
        return run ~= nil and run:CurrentWave() >= 2
    end)
    assert(result ~= host.type("Zarn::GameResult").Win, "the run was given up")

    -- Back on the map the page holds the chest: one attack fewer, no closing, no boards.
    wait_until(function() return page_up("MainPage")() or page_up("MapUIPage")() end, 30, "back from the run")
    wait_until(pages.settled, 10, "the pages at rest after the run")
    if not visible("MapUIPage") then enter_map() end
    wait_until(function() return not visible("MapMaskPage") end, 10, "the map settling")
    open_dr_ghost("after the run")
    wait_until(function() return ghost():State() == 2 end, 10, "the chest waiting")
    assert(ghost():LeftTimes() == "2/3", "the run took one attack: " .. ghost():LeftTimes())
    assert(not visible(ghost_page .. "/Frame/Panel/Body/Close"), "the chest hides the close button")
    assert(not visible(ghost_body .. "Action/Fight"), "the chest takes the fight's place")
    shot("dr_ghost_chest_waits")
    tap(ghost_body .. "Rank")
    wait(1)
    assert(not visible("PopPage_DrGhostRank"), "the boards wait for the chest")
    tap(ghost_body .. "Action/Receive")
    take_chest("dr_ghost_chest")
    wait_until(function() return ghost():State() == 0 end, 10, "the page free again")
    assert(visible(ghost_page .. "/Frame/Panel/Body/Close"), "the page can be closed again")
    shot("dr_ghost_after_chest")

    -- The boards: the pilot's own row, this week and of all time.
    tap(ghost_body .. "Rank")
    wait_until(page_up("PopPage_DrGhostRank"), 5, "the boards")
    local rows = "PopPage_DrGhostRank/Frame/Panel/Body/BaseContent/List/Viewport/Content/DrGhostRankItem_0"
    wait_until(function() return exists(rows) and visible(rows) end, 10, "this week's first row")
    assert(text_of(rows .. "/Name") == User.Inst():UserAlias(), "the own row leads this week's board")
    shot("dr_ghost_rank_week")
    tap("PopPage_DrGhostRank/Frame/Panel/Body/BaseContent/Tabs/Tab_History")
    wait_until(function() return exists(rows) and visible(rows) end, 10, "the all-time board's first row")
    shot("dr_ghost_rank_history")
    tap("PopPage_DrGhostRank/Frame/Panel/Body/Close")
    wait_until(function() return not visible("PopPage_DrGhostRank") end, 5, "the boards to close")
    tap(ghost_page .. "/Frame/Panel/Body/Close")
    wait_until(function() return not visible(ghost_page) end, 5, "Dr Ghost's page to close")
end

local sato_page = "PopPage_ColSato"
local sato_body = sato_page .. "/Frame/Panel/Body/"
local function sato()
    return component(sato_page, "ZarnGUI::PopPage_ColSato")
end

local function col_sato()
    camera():FocusBuildingImmediate("v4", 10)
    wait(1)
    wait_until(function() return visible("MapUI/UIMapBuildingMgr/v4/Activity/Building") end, 5,
               "Col Sato's base on the map")
    shot("col_sato_base")
    tap("MapUI/UIMapBuildingMgr/v4/Activity/Building")
    wait_until(page_up(sato_page), 5, "Col Sato's page")
    wait(1)
    assert(sato():State() == 1, "the run is offered: state " .. sato():State())
    shot("col_sato_join")
    assert(visible(sato_body .. "Head/Time/Ends"), "the page tells how long the window stays open")
    tap(sato_body .. "Actions/Step/Join/Join")
    -- The joined run asks for a plane of the first level's class.
    local Choice = "PopPage_ChoosePlane/Frame/Panel/Body/"
    wait_until(function() return sato():State() == 2 end, 10, "the run joined")
    wait_until(pages.settled, 5, "the pages at rest")
    shot("col_sato_joined")
    pages.tap(sato_body .. "Plane/Choose")
    wait_until(function() return visible(Choice .. "Scroll View/Viewport/Content/PlaneChooseItem_0") end, 10,
               "the plane choice")
    wait_until(pages.up("PopPage_ChoosePlane"), 5, "the plane choice at rest")
    shot("col_sato_choose_plane")
    pages.tap(Choice .. "Scroll View/Viewport/Content/PlaneChooseItem_0")
    wait_until(function() return text_of(Choice .. "Detail/Picked/PlaneName") ~= "" end, 5, "a plane picked")
    local picked = text_of(Choice .. "Detail/Picked/PlaneName")
    pages.tap(Choice .. "Confirm")
    wait_until(function() return not visible("PopPage_ChoosePlane") end, 5, "the plane choice closed")
    wait_until(function() return sato():PlaneName() == picked end, 5, "the page to show " .. picked)
    assert(visible(sato_body .. "Actions/Step/Fight/Fight"), "the fight is offered")
    wait(0.5)
    shot("col_sato_ready")
    tap(sato_page .. "/Frame/Panel/Body/CloseSlot/Close")
    wait_until(function() return not visible(sato_page) end, 5, "Col Sato's page to close")
end

launch_game()
login()
-- A pilot at Dr Ghost's level: the client sees it at its next login.
seed_res("exp", 5000)
seed_res("medal", 400)
restart()
login.again()
dr_ghost()
if not visible("MapUIPage") then enter_map() end
col_sato()
