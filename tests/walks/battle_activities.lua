-- The battle activities of the campaign map, as a pilot plays them.
--
-- The paid two-a-side activity: on a Monday the C tier's window is open; the pilot joins free (the
-- week's first entry), chooses a class C plane, flies one online battle of two a side (computer
-- pilots fill the seats nobody takes), and the run counts it. Its further battles, counted as the
-- battle room counts them, bring the run to its limit: the chest is due, the page cannot be closed
-- until it is opened, and then the next entry of the day costs the ticket.
--
-- The limited-time activity: announced in the morning, open from 08:00; the pilot joins free, two
-- wins make the first stage reward due, whose bubble opens by itself and pays; the period ends
-- with the run short of its limits, and its chest is opened in the grace time after it.
-- Pictures at 16:9, 4:3 and 21:9.
host.patch("Zarn::Level1", "HotfixCheck", function(self) end)

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pages = dofile(here .. "lib/pages.lua")
local battle_steps = dofile(here .. "lib/battle_steps.lua")
local pilot = dofile(here .. "lib/pilot.lua")
local chest_summary = dofile(here .. "lib/chest_summary.lua")
local TimeManager = host.type("Zarn::TimeManager")
local PageMgr = host.type("ZarnGUI::PageMgr")
local Tweens = host.type("engine::Tweens")
local kClockSkew = "Room 客户端时间和服务端时间相差巨大"
expect_error(kClockSkew)

local kDay = 86400
local kMonday = 1704067200
local kShapes = { { "16x9", 1280, 720 }, { "4x3", 1024, 768 }, { "21x9", 1680, 720 } }

local function in_shapes(name)
    for _, shape in ipairs(kShapes) do
        window_size(shape[2], shape[3])
        wait(0.2)
        shot(name .. "_" .. shape[1])
    end
    window_size(1280, 720)
    wait(0.1)
end

-- The player-zone clock now, in seconds.
local function local_now()
    return math.floor(TimeManager.InstAC():ServerTimestamp() + TimeManager.Zoom())
end

-- Moves the server's clock on to a time of the player's week, and signs in again so that the
-- client takes it (and the records the server changed).
local function move_to(target, what)
    local now = local_now()
    assert(target > now, what .. " lies ahead")
    set_server_clock(target - now)
    restart()
    login.again()
    wait_until(function() return visible("MainPage") end, 40, "the hangar's main page " .. what)
end

local function sign_in_again(what)
    restart()
    login.again()
    wait_until(function() return visible("MainPage") end, 40, "the hangar's main page " .. what)
end

local function open(page, key, value)
    local param = host.new("ZarnGUI::PageParam")
    if key ~= nil then param:Set(key, value) end
    PageMgr.ShowPopPage(page, param)
    wait_until(pages.up(page), 10, page)
    wait(0.6)
    return component(page, "ZarnGUI::" .. page)
end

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
        if visible("PopPage_ChestInclude/Backdrop") then tap("PopPage_ChestInclude/Backdrop") end
        taps = taps + 1
    end
    wait_until(pages.up("PopPage_ChestBalance"), 10, "the summary")
    chest_summary.close(photo .. "_summary")
end

local function gold()
    return host.type("Zarn::UserProfile").Inst():Gold()
end

launch_game()
login()
-- A pilot of a level that opens the C and B tiers.
seed_res("exp", 300000)
local now = local_now()
local monday = kMonday + ((now - kMonday) // (7 * kDay) + 1) * 7 * kDay
move_to(monday + 7 * 3600, "on Monday morning")

-- ## The limited-time activity, announced before it opens
local Lta = "PopPage_CLGSC"
local lta = open(Lta, "gameMode", 64)
assert(lta:State() == 0 and not lta:IsActivityFinish(), "at 07:00 the period is announced")
assert(visible(Lta .. "/Frame/Panel/Body/Head/Time/Opens"), "the page says when it opens")
in_shapes("lta_announced")
pages.tap(Lta .. "/Frame/Panel/Body/CloseSlot/Close", "the close button")
wait_until(function() return not visible(Lta) end, 5, "the limited-time page to close")

move_to(monday + 12 * 3600, "on Monday at noon")

-- ## The paid two-a-side activity: join, a plane, one battle
local Cpa = "PopPage_CPA"
local cpa = open(Cpa, "actMode", 1)
assert(cpa:State() == 1, "the C tier can be joined")
assert(cpa:JoinVal() == 0, "the week's first entry is free")
assert(cpa:MaxWin() == 5 and cpa:MaxFai() == 3, "a run is five wins or three losses")
in_shapes("cpa_join")
local purse = gold()
pages.tap(Cpa .. "/Frame/Panel/Body/Actions/Step/Join/Join", "the join")
wait_until(function() return cpa:State() == 2 end, 10, "the joined run")
assert(gold() == purse, "the free entry cost nothing")
-- With no plane chosen for the class, the choice opens by itself.
local Choice = "PopPage_ChoosePlane/Frame/Panel/Body/"
wait_until(function() return visible(Choice .. "Scroll View/Viewport/Content/PlaneChooseItem_0") end, 5,
           "the plane choice the tier opens")
wait(0.5)
tap(Choice .. "Scroll View/Viewport/Content/PlaneChooseItem_0")
wait(0.5)
tap(Choice .. "Confirm")
wait_until(function() return not visible("PopPage_ChoosePlane") end, 5, "the choice to close")
wait_until(function() return cpa:PlaneName() ~= "" end, 5, "the chosen plane on the tier's page")
in_shapes("cpa_joined")

local Versus = "PopPage_Versus"
if not sanitized() then
    pages.tap(Cpa .. "/Frame/Panel/Body/Actions/Step/Fight/Fight", "the fight")
    wait_until(pages.up(Versus), 30, "the versus page of the tier")
    local versus = component(Versus, "ZarnGUI::" .. Versus)
    wait_until(function() return versus:MatchSuccess() end, 90, "the match")
    shot("cpa_matched")
    local units, camp = battle_steps.meet("the tier's battle")
    battle_steps.chase_to_result(pilot, units, camp, "the tier's battle", 300)
    -- The activity pages stand over the campaign map: the battle comes back there.
    battle_steps.back_to_hangar("MapUIPage")
    cpa = open(Cpa, "actMode", 1)
    wait_until(function() return cpa:CurWin() + cpa:CurFai() == 1 end, 10, "the battle counted for the run")
    shot("cpa_after_battle")
else
    seed_activity_battle(2, 1, true)
    pages.tap(Cpa .. "/Frame/Panel/Body/CloseSlot/Close", "the close button")
    sign_in_again("after the counted battle")
    cpa = open(Cpa, "actMode", 1)
end

-- ## The limit, and the chest
local wins, losses = cpa:CurWin(), cpa:CurFai()
while losses < 3 do
    seed_activity_battle(2, 1, false)
    losses = losses + 1
end
-- A battle past the limit counts no more.
seed_activity_battle(2, 1, true)
if visible(Cpa) then pages.tap(Cpa .. "/Frame/Panel/Body/CloseSlot/Close", "the close button") end
sign_in_again("with the run at its limit")
cpa = open(Cpa, "actMode", 1)
assert(cpa:State() == 3, "the chest is due")
assert(cpa:CurWin() == wins and cpa:CurFai() == 3, "the run stopped at its limit")
assert(cpa:HideCloseBtn() and not visible(Cpa .. "/Frame/Panel/Body/CloseSlot"), "the page cannot be left with its chest due")
in_shapes("cpa_chest")
purse = gold()
pages.tap(Cpa .. "/Frame/Panel/Body/Actions/Step/Receive/Receive", "the chest")
take_chest("cpa_chest_open")
wait_until(function() return cpa:State() == 1 end, 10, "the tier open to a new run")
assert(gold() > purse, "the chest paid gold")
assert(cpa:JoinVal() == 500, "the day's next entry costs the ticket: " .. cpa:JoinVal())
in_shapes("cpa_after_chest")
pages.tap(Cpa .. "/Frame/Panel/Body/CloseSlot/Close", "the close button")
wait_until(function() return not visible(Cpa) end, 5, "the tier's page to close")

-- ## The limited-time activity: join, a stage reward, the chest in the grace time
lta = open(Lta)
assert(lta:State() == 1 and lta:JoinVal() == 0, "the period's first entry is free")
in_shapes("lta_join")
-- The rules of the mode, in their three headed sections.
pages.tap(Lta .. "/Frame/Panel/Body/Actions/Info", "the rules")
wait_until(pages.up("PopPage_BattleActInfo"), 5, "the mode's rules")
wait(0.6)
assert(text_of("PopPage_BattleActInfo/Frame/Panel/TitleBar/Title") ~= "", "the rules name the mode")
in_shapes("lta_rules")
pages.tap("PopPage_BattleActInfo/Frame/Panel/Body/Close", "the rules' close button")
wait_until(function() return not visible("PopPage_BattleActInfo") end, 5, "the rules to close")
pages.tap(Lta .. "/Frame/Panel/Body/Actions/Step/Join/Join", "the join")
wait_until(function() return lta:State() == 2 end, 10, "the joined run")
pages.tap(Lta .. "/Frame/Panel/Body/CloseSlot/Close", "the close button")
seed_activity_battle(63, 0, true)
seed_activity_battle(63, 0, true)
sign_in_again("with two wins")
lta = open(Lta)
assert(lta:CurWin() == 2, "two wins")
-- The waiting stage reward opens its bubble as soon as the page has come in.
local Bubble = "BattleActStageRwdBubble"
wait_until(function() return visible(Bubble) end, 5, "the stage reward's bubble")
in_shapes("lta_stage")
purse = gold()
pages.tap(Bubble .. "/Body", "the stage reward")
wait_until(function() return gold() == purse + 800 end, 10, "the stage reward paid")
wait_until(function() return not visible(Bubble) end, 5, "the bubble closed")
if visible("PopPage_ChestBalance") then chest_summary.close(nil, "the stage reward's summary") end
pages.tap(Lta .. "/Frame/Panel/Body/CloseSlot/Close", "the close button")

move_to(monday + 22 * 3600 + 30 * 60, "in the grace time after the period")
lta = open(Lta)
assert(lta:State() == 3 and lta:HideCloseBtn(), "the unfinished run's chest waits after the period")
in_shapes("lta_deferred")
pages.tap(Lta .. "/Frame/Panel/Body/Actions/Step/Receive/Receive", "the chest")
take_chest("lta_chest_open")
wait_until(function() return not visible(Lta) end, 10, "the page gone with the deferred chest")

-- Past the grace time, before the next day's announcement: the event is over and says so.
move_to(monday + 23 * 3600 + 30 * 60, "after the grace time")
lta = open(Lta)
assert(lta:IsActivityFinish() and not lta:HideCloseBtn(), "the event over, the page may be left")
in_shapes("lta_over")
pages.tap(Lta .. "/Frame/Panel/Body/CloseSlot/Close", "the close button")
wait_until(function() return not visible(Lta) end, 5, "the limited-time page to close")
