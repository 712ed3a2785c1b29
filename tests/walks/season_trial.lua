-- A featured plane's free trial: the season's featured planes name it, its information page offers
-- the trial to a pilot of the level its class asks, and once the trial runs the page shows the
-- plane as flown and offers it no more. Pictures of the offer at 16:9, 4:3 and 21:9.
host.patch("Zarn::Level1", "HotfixCheck", function(self) end)

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pages = dofile(here .. "lib/pages.lua")
local shapes = dofile(here .. "lib/shapes.lua")
local level_up = dofile(here .. "lib/level_up.lua")
local PageMgr = host.type("ZarnGUI::PageMgr")
local Language = host.type("Zarn::LanguageManager")
local Info = "PopPage_PlaneInfo"

launch_game()
login()
-- A pilot past every class's trial level.
seed_res("exp", 3000000)
restart()
login.again()
wait_until(function() return visible("MainPage") or level_up.ready() end, 40, "the hangar after the login")
if visible("PopPage_LevelUpPage") then level_up.close() end
wait_until(pages.up("MainPage"), 10, "the hangar's main page")

-- On the main page the featured plane's box offers this pilot the trial rather than telling him
-- the level it opens at, and leads to the information page where it starts.
local featured = dofile(here .. "lib/featured_plane.lua")
assert(featured.find(), "the open season features a plane on the carousel")
local Box = "MainPage/State/Locked/Button"
wait_until(function() return visible(Box) end, 5, "the featured plane's box")
assert(text_of(Box .. "/Condition") == Language.GetValue("FeaturedPlaneTrial"),
    "the featured plane's box reads " .. text_of(Box .. "/Condition"))
shot("featured_plane_box_trial")
pages.tap(Box, "the featured plane's box")
wait_until(pages.up(Info), 10, "the featured plane's information from its box")
wait_until(function() return visible(Info .. "/Frame/Panel/Body/Left/Actions/Buy/Trial") end, 5, "the trial offered there")
PageMgr.Hide(Info, false, true)
wait_until(function() return not visible(Info) end, 5, "the information closed")

-- The season's first featured plane, as its list names it.
PageMgr.ShowTipPage("TipPage_ThemePlane", nil)
local First = "TipPage_ThemePlane/Frame/Panel/Body/List/Viewport/Content/PushPlaneItem_0"
wait_until(function() return visible(First) end, 10, "the season's featured planes")
local name = text_of(First .. "/Name")
PageMgr.Hide("TipPage_ThemePlane", false, true)
wait_until(function() return not visible("TipPage_ThemePlane") end, 5, "the featured planes closed")

-- Its information page, found as a player finds it: class by class, plane by plane from the hangar.
local Title = Info .. "/Frame/Panel/TitleBar/Title"
local code = nil
for category = 0, 3 do
    local tab = "MainPage/Categories/PlaneCategoryItem_" .. category
    if code == nil and exists(tab) then
        pages.tap(tab)
        wait(1)
        pages.tap("MainPage/Bottom/Btns/PlaneInfo")
        wait_until(pages.up(Info), 10, "the plane information")
        local page = component(Info, "ZarnGUI::PopPage_PlaneInfo")
        local start = page:PlaneCode()
        repeat
            if text_of(Title) == name then code = page:PlaneCode() break end
            page:SwitchNextPlane()
            wait(0.2)
        until page:PlaneCode() == start
        PageMgr.Hide(Info, false, true)
        wait_until(function() return not visible(Info) end, 5, "the information closed")
    end
end
assert(code ~= nil, "the featured plane is among the hangar's planes: " .. name)

local function open_info()
    local param = host.new("ZarnGUI::PageParam")
    param:Set("planeCode", code)
    PageMgr.ShowPopPage(Info, param)
    wait_until(pages.up(Info), 10, "the featured plane's information")
end

open_info()
local trial = Info .. "/Frame/Panel/Body/Left/Actions/Buy/Trial"
wait_until(function() return visible(trial) end, 5, "the free trial offered")
shapes.shots("featured_plane_trial")
pages.tap(trial, "the free trial")
local Tip = "TipsParent/TipsTemplate/Label"
wait_until(function()
    return visible(Tip) and text_of(Tip) == Language.GetValue("TestFeaturedPlaneSuccessTip")
end, 10, "the trial's start told")
-- The hangar as the player sees it once the information page has gone: the plane is flown now.
wait_until(function() return not visible(Info) end, 5, "the information page closed")
wait_until(pages.up("MainPage"), 5, "the hangar's main page again")
shot("featured_plane_trial_started")
wait(1)

-- A second start is refused by the server; the page no longer offers one.
open_info()
wait(0.6)
assert(not visible(trial), "a running trial is not offered again")
local on_trial = Info .. "/Frame/Panel/Body/Left/Actions/OnTrial"
wait_until(function() return visible(on_trial) end, 5, "the time the trial has left, where it was offered")
shot("featured_plane_flown")
expect_error("-24108")
local refused = expect_fail(function() server_call("SznManLogic:StartExperiencePlane", code) end)
assert(refused:find("-24108", 1, true) or refused:find("started already", 1, true), "the second start refused: " .. refused)
