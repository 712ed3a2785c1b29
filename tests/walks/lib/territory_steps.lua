-- Walk steps of the territory war on the world map, as a squadron officer takes them: the map
-- entered (last season's review closed when it comes up first), a region's panel opened by a tap
-- on the region, and a declaration of war on it with the least bid raised a number of times. Each
-- step works on the client that runs it, so a walk with a second client runs the rival's steps
-- there (`peer:run`).
local steps = {}
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/lib/"
local pages = dofile(here .. "pages.lua")
local MapMgr = host.type("Zarn::MapMgr")
local Utils = host.type("Zarn::TerritoryUtils")
local TimeManager = host.type("Zarn::TimeManager")
local Info = host.type("ZarnGUI::TerritoryInfoPage")

local kWeek = 7 * 86400
steps.Panel = "TerritoryMapPage/InfoPanel/Info"
steps.Fee = "PopPage_DeclareWarFee/Frame/Panel/Body/"

-- Moves the server's clock to `offset` seconds into the territory week (the next one if that is
-- behind), and gives how far it moved.
function steps.clock_to(offset)
    local now = TimeManager.InstAC():ServerTimestamp()
    local ahead = offset - Utils.WeekOffset(now)
    if ahead < 0 then ahead = ahead + kWeek end
    set_server_clock(ahead)
    return ahead
end

function steps.in_map()
    return MapMgr.Exist() and MapMgr.Inst():InMapScene()
end

-- A member's first visit of the season shows last season's review over the map first.
function steps.close_review()
    wait(1)
    if visible("TipPage_EmpireReview") then
        wait_until(pages.up("TipPage_EmpireReview/Frame/Panel/Body/Close"), 10, "last season's review")
        pages.tap("TipPage_EmpireReview/Frame/Panel/Body/Close", "the review's close button")
        wait_until(function() return not visible("TipPage_EmpireReview") end, 5, "the review closed")
    end
end

-- The start-up pages that a login after a season's end brings before the new season's opening,
-- closed as they come: the new pilot's days or the weekly sign-in, the activity centre, the
-- first-purchase offer, the academy (whose programme has ended with its rewards left), the
-- season pass's new season, the return-player event and the equipment gift. A page that does not
-- come is passed over.
local kStartUpPages = { "PopPage_NewerSign", "PopPage_SignIn", "PopPage_OA", "PopPage_FristPurchasePage",
                        "PopPage_PilotAcademy", "PopPage_SeasonManualOpen", "PopPage_ReunionAirBattle", "PopPage_ReturnActivity",
                        "PopPage_EquipGift" }
local kStartUpClose = { PopPage_PilotAcademy = "PopPage_PilotAcademy/TitleInfoBg/CloseBtn" }
local receive_season_chest = dofile(here .. "season_chest.lua")
function steps.close_start_up()
    for _, page in ipairs(kStartUpPages) do
        wait(1)
        -- The last medal season's chest comes before the academy; it is received, as it has no close.
        if visible("PopPage_SeasonChest") then
            wait_until(pages.up("PopPage_SeasonChest"), 5, "the season-end page")
            receive_season_chest()
        end
        if visible(page) then
            pages.tap(kStartUpClose[page] or (page .. "/Frame/Panel/Body/Close"), "the close button of " .. page)
            wait_until(function() return not visible(page) end, 5, page .. " closed")
        end
    end
end

-- The world map from the hangar's map button.
function steps.enter_map()
    MapMgr.EnterMap()
    wait_until(steps.in_map, 10, "the world map")
    steps.close_review()
    wait_until(pages.up("TerritoryMapPage/RankButton"), 10, "the map page")
end

-- The first region of the zone (ids from `first` to `last`) that the squadron may declare on now,
-- other than `except`.
function steps.declarable(first, last, except)
    for id = first, last do
        if id ~= except and Info.StatusOf(id) == 0 then return id end
    end
    return 0
end

local function centre()
    local S = host.type("engine::Screen")
    return { x = S.width / 2, y = S.height / 2 }
end

-- The region's panel, by a tap on the region once the camera stands over it; gives the panel.
function steps.open_panel(region)
    MapMgr.Inst():CenterCountry(region, 1)
    wait(0.3)
    local function shown()
        return visible(steps.Panel) and MapMgr.Inst():Interaction().SelectedTerritory == region
    end
    -- A tap on the region shown picks it again, after the panel closed; on a loaded machine the
    -- camera can still be on its way at the first taps, so they go on until one lands.
    for _ = 1, 12 do
        if shown() then break end
        swipe(centre(), centre(), 0.05)
        wait(0.5)
    end
    wait_until(shown, 4, "the panel of region " .. region)
    return component(steps.Panel, "ZarnGUI::TerritoryInfoPage")
end

-- Declares war on the region with the least bid raised `raises` times; gives the bid.
function steps.declare(region, raises)
    local panel = steps.open_panel(region)
    assert(panel:CanDeclare(), "the officer may declare war on region " .. region)
    pages.tap(steps.Panel .. "/Actions/Declare", "the declare button")
    wait_until(pages.up("PopPage_DeclareWarFee/Frame"), 5, "the declaration")
    local fee = component("PopPage_DeclareWarFee", "ZarnGUI::PopPage_DeclareWarFee")
    for _ = 1, raises do
        pages.tap(steps.Fee .. "Amount/More", "the bid's raise")
        wait(0.2)
    end
    local bid = fee:CurCost()
    pages.tap(steps.Fee .. "Actions/Declare", "the declaration's confirm button")
    wait_until(function() return not visible("PopPage_DeclareWarFee/Frame") end, 5, "the declaration closed")
    return bid
end

return steps
