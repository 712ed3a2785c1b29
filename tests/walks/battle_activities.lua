-- The battle activities of the campaign map, as a pilot plays them.
--
-- The paid two-a-side activity: on a Monday the C tier's window is open; the pilot joins free (the
-- week's first entry), chooses a class C plane, flies one online battle of two a side (computer
-- pilots fill the seats nobody takes), and the run counts it. Its further battles, counted as the
-- battle room counts them, bring the run to its limit: the chest is due, the page cannot be closed
-- until it is opened, and then the next entry of the day costs the ticket.
--
-- The limited-time activity: announced in the morning, open from 08:00; the pilot joins free, and so
-- does a second pilot (a second client). The two meet in two battles of the score rush, one
-- against one: the second flies straight on, this one shoots him down until the fifth point wins;
-- the HUD and the score page read the own points first, and the result lists what the win adds to
-- the event's chest. The two wins make the first stage reward due, whose bubble opens by itself
-- and pays; the period ends with the run short of its limits, and its chest is opened in the grace
-- time after it. Pictures at 16:9, 4:3 and 21:9.
--
-- Dr Ghost, the next morning: the pilot finds the laboratory on the map and opens his page with
-- three attacks; a run flown until the second wave comes and then given up takes one attack and
-- leaves a chest, which holds the page (no close, no boards) until it is opened; the boards then
-- list the pilot's own row this week and of all time.
-- Col Sato: with his medals, the pilot finds his base open on the map; the page offers the run,
-- the join takes it, the plane of the next level's class is chosen; with the first stage cleared
-- earlier in the week, the second is flown online: his room's three waves, the last with him, shot
-- down with a computer wingman. Back on the page the bar fills by that stage and its reward
-- offers itself and pays.
-- Lt Gen Victor: in a class A plane bought for him, with his first stage cleared earlier in the
-- week, the second is flown online: three waves, the last with him two grades above it; the
-- result lists what the stage adds to his chest, and back on his page the stage's reward pays.
host.patch("Zarn::Level1", "HotfixCheck", function(self) end)

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pages = dofile(here .. "lib/pages.lua")

-- Back on the map after an activity's battle, the map brings that activity's page back by itself,
-- on its building; whether it came within `seconds` (default 5).
local function came_back(page, seconds)
    local until_time = game_time() + (seconds or 5)
    while not pages.up(page)() and game_time() < until_time do
        wait(0.1)
    end
    return pages.up(page)()
end
local battle_steps = dofile(here .. "lib/battle_steps.lua")
local pilot = dofile(here .. "lib/pilot.lua")
local chest_summary = dofile(here .. "lib/chest_summary.lua")
local take_chest = dofile(here .. "lib/chest_open.lua")
local call_sign = dofile(here .. "lib/call_sign.lua")
local TimeManager = host.type("Zarn::TimeManager")
local PageMgr = host.type("ZarnGUI::PageMgr")
local kClockSkew = "Room 客户端时间和服务端时间相差巨大"
expect_error(kClockSkew)

local kDay = 86400
local kMonday = 1704067200
-- The page in the window's three shapes, back at 16:9 after.
local in_shapes = dofile(here .. "lib/shapes.lua").shots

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

local function gold()
    return host.type("Zarn::UserProfile").Inst():Gold()
end

launch_game()
login()
call_sign.give("Ilsa Brandt")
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
-- A second pilot for the score rush, who joins the event at noon too.
local Rush = "PopPage_GameOverLimitActivity"
local peer_libs = string.format("local pages = dofile(%q)\nlocal battle_steps = dofile(%q)\n", here .. "lib/pages.lua",
                                here .. "lib/battle_steps.lua")
local peer
if not sanitized() then
    peer = spawn_client()
    -- He is of the first pilot's level, as the score rush's matching would pair them.
    local peer_id = peer:run(string.format([[
        launch_game()
        dofile(%q)()
        return host.type("Zarn::UserProfile").Inst():id()
    ]], here .. "lib/guest_login.lua"), 600)
    seed_res("exp", 300000, tonumber(peer_id))
    call_sign.give("Owen Hale", peer_id)
    peer:run(peer_libs .. string.format([[
        restart()
        dofile(%q).again()
        local param = host.new("ZarnGUI::PageParam")
        host.type("ZarnGUI::PageMgr").ShowPopPage("PopPage_CLGSC", param)
        wait_until(pages.up("PopPage_CLGSC"), 10, "the event's page")
        wait(0.6)
        pages.tap("PopPage_CLGSC/Frame/Panel/Body/Actions/Step/Join/Join", "the join")
        local page = component("PopPage_CLGSC", "ZarnGUI::PopPage_CLGSC")
        wait_until(function() return page:State() == 2 end, 10, "the joined run")
        pages.tap("PopPage_CLGSC/Frame/Panel/Body/CloseSlot/Close", "the close button")
        return "joined"
    ]], here .. "lib/guest_login.lua"), 600)
end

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
local Tier = "PopPage_GameOverLevelChallenge"
local Data = host.type("Zarn::FightStatusDataMgr")
local Won = host.type("Zarn::GameResult").Win
-- The tier's result page once its reveal is over, after a battle of a run of so many wins.
local function tier_result(wins_before)
    local page
    wait_until(function()
        page = component(Tier, "ZarnGUI::" .. Tier)
        return page ~= nil and page:IsAnimationFinished()
    end, 10, "the tier's result shown")
    assert(page:SubTitle() == host.type("Zarn::LanguageManager").GetValue("BATitle_C_2v2"),
           "the result names the tier: " .. page:SubTitle())
    assert(page:Score() == Data.TeammateScore() .. ":" .. Data.OpponentScore(), "the result's score: " .. page:Score())
    assert(page:ReputationText() ~= "", "the result tells the reputation")
    assert(not page:ShowHelp(), "a tier's result gives no hints")
    if Data.GameResult() == Won then
        -- A run holds the lowest chest from its start: the first win leaves it there, and the
        -- result names what that chest holds; a later win lists what it adds.
        local first = wins_before == 0
        local say = host.type("Zarn::LanguageManager").GetValue
        assert(page:HasBounds() and Data.ChestIncreaseGold() > 0, "the won result lists the tier's chest")
        assert(Data.IsChestHeld() == first and Data.IsChestUpgrade() == not first,
               first and "the first win keeps the tier's chest at its lowest" or "the win raises the tier's chest")
        assert(page:UpgradeTitle() == say(first and "ResultChestHeld" or "ResultChestUpgrade"),
               "the list's heading: " .. page:UpgradeTitle())
        assert(page:BoundsTip() == "", "no \"no rewards\" on a win: " .. page:BoundsTip())
    end
    return page
end
-- From the tier's page into its next battle, until the first frames of the fight.
local function tier_battle()
    pages.tap(Cpa .. "/Frame/Panel/Body/Actions/Step/Fight/Fight", "the fight")
    wait_until(pages.up(Versus), 30, "the versus page of the tier")
    local versus = component(Versus, "ZarnGUI::" .. Versus)
    wait_until(function() return versus:MatchSuccess() end, 90, "the match")
end
if not sanitized() then
    tier_battle()
    shot("cpa_matched")
    local units, camp = battle_steps.meet("the tier's battle")
    battle_steps.result_page = Tier
    battle_steps.chase_to_result(pilot, units, camp, "the tier's battle", 300)
    tier_result(0)
    in_shapes("cpa_result")
    -- The activity pages stand over the campaign map: the battle comes back there.
    battle_steps.back_to_hangar("MapUIPage")
    battle_steps.result_page = "PopPage_GameOverVersus"
    cpa = open(Cpa, "actMode", 1)
    wait_until(function() return cpa:CurWin() + cpa:CurFai() == 1 end, 10, "the battle counted for the run")
    -- The bar fills to the win once the page stands; the words over it count the win with it.
    wait_until(function() return not cpa:IsPlayVictoryTween() end, 5, "the bar filled to the win")
    assert(math.abs(cpa:Progress() - cpa:CurWin() / cpa:MaxWin()) < 1e-3, "the bar at the run's wins")
    assert(cpa:ProgressStr():find(cpa:CurWin() .. "/" .. cpa:MaxWin(), 1, true), "the words at the bar's wins")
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
if visible(Cpa) and not cpa:HideCloseBtn() then
    pages.tap(Cpa .. "/Frame/Panel/Body/CloseSlot/Close", "the close button")
end
sign_in_again("with the run at its limit")
cpa = open(Cpa, "actMode", 1)
assert(cpa:State() == 3, "the chest is due")
assert(cpa:CurWin() == wins and cpa:CurFai() == losses and (wins == 5 or losses == 3), "the run stopped at its limit")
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
if not sanitized() then
    -- Two battles of the score rush, one against one, with a second pilot who joined the event too
    -- and flies straight on: the room counts each kill, the HUD and the score page show the own
    -- points first, and the fifth point wins.
    for battle = 1, 2 do
        peer:start(peer_libs .. string.format([[
            battle_steps.result_page = %q
            local param = host.new("ZarnGUI::PageParam")
            host.type("ZarnGUI::PageMgr").ShowPopPage(%q, param)
            wait_until(pages.up(%q), 10, "the event's page")
            wait(0.6)
            pages.tap(%q, "the fight")
            local units = battle_steps.meet("the score rush")
            battle_steps.drift_to_result(units, "the score rush", 300)
            local won = host.type("Zarn::FightStatusDataMgr").GameResult() == host.type("Zarn::GameResult").Win
            battle_steps.back_to_hangar("MapUIPage")
            return won and "won" or "lost"
        ]], Rush, Lta, Lta, Lta .. "/Frame/Panel/Body/Actions/Step/Fight/Fight"))
        if not came_back(Lta) then lta = open(Lta) end
        pages.tap(Lta .. "/Frame/Panel/Body/Actions/Step/Fight/Fight", "the fight")
        wait_until(pages.up(Versus), 30, "the score rush's versus page")
        local versus = component(Versus, "ZarnGUI::" .. Versus)
        wait_until(function() return versus:MatchSuccess() end, 90, "the match with the second pilot")
        if battle == 1 then shot("lta_matched") end
        local units, camp = battle_steps.meet("the score rush")
        local rush = function() return component("/Level4/BattlefieldMgr", "Zarn::GameCtl_ScoreChallenge") end
        wait_until(function() return rush() ~= nil end, 20, "the score rush's controller")
        assert(rush().ScoreText == "0:0", "the rush starts level: " .. rush().ScoreText)
        battle_steps.result_page = Rush
        local pictured = battle ~= 1
        battle_steps.chase_to_result(pilot, units, camp, "the score rush", 300, function()
            if pictured or host.isnull(rush()) then return end
            local score = rush().ScoreText
            if tonumber(score:match("^(%d+):")) < 2 then return end
            pictured = true
            pilot.release_all()
            local status = "HUDPage/TopLeft/PosAdapter/Container/FightStatus"
            assert(text_of(status .. "/Status1") == score, "the HUD's score: " .. text_of(status .. "/Status1"))
            in_shapes("lta_battle_hud")
            -- A tap on it opens the score page, which reads the same.
            tap(status)
            wait_until(pages.up("PopPage_ScorePage"), 5, "the score page")
            local board = component("PopPage_ScorePage", "ZarnGUI::PopPage_ScorePage")
            wait_until(function() return board:Score() == rush().ScoreText end, 3, "the score page's score")
            in_shapes("lta_battle_score")
            tap("PopPage_ScorePage/Frame/Panel/Body/Close")
            wait_until(function() return not visible("PopPage_ScorePage") end, 5, "the score page to close")
        end)
        assert(pictured, "the battle was pictured with two points")
        local data = host.type("Zarn::FightStatusDataMgr")
        assert(data.GameResult() == host.type("Zarn::GameResult").Win, "the score rush is won")
        wait_until(function()
            local page = component(Rush, "ZarnGUI::" .. Rush)
            return page ~= nil and page:IsAnimationFinished()
        end, 10, "the result shown")
        local result = component(Rush, "ZarnGUI::" .. Rush)
        -- The second pilot may score too, when this one's plane meets the ground or his. The fifth
        -- point wins; on a loaded machine the room's time may run out first, with the pilot ahead.
        local mine, theirs = result:Score():match("^(%d+):(%d+)$")
        assert(mine ~= nil and (tonumber(mine) == 5 or tonumber(mine) > tonumber(theirs)),
               "the result's score: " .. result:Score())
        if tonumber(mine) < 5 then print("the score rush was won on time at " .. result:Score()) end
        -- The first win keeps the chest the run held from its start and names what it holds;
        -- a later one lists what it adds. A won battle never reads "no rewards".
        assert(result:HasBounds() and data.ChestIncreaseGold() > 0, "the won result lists the event's chest")
        assert(data.IsChestHeld() == (battle == 1) and data.IsChestUpgrade() == (battle ~= 1),
               battle == 1 and "the first win keeps the event's chest at its lowest" or "the win raises the event's chest")
        assert(result:BoundsTip() == "", "no \"no rewards\" on a win: " .. result:BoundsTip())
        if battle == 1 then in_shapes("lta_result") end
        battle_steps.back_to_hangar("MapUIPage")
        battle_steps.result_page = "PopPage_GameOverVersus"
        assert(peer:result(400) == "lost", "the second pilot lost")
    end
else
    pages.tap(Lta .. "/Frame/Panel/Body/CloseSlot/Close", "the close button")
    seed_activity_battle(63, 0, true)
    seed_activity_battle(63, 0, true)
    sign_in_again("with two wins")
end
if visible(Lta) then pages.tap(Lta .. "/Frame/Panel/Body/CloseSlot/Close", "the close button") end
wait_until(function() return not visible(Lta) end, 5, "the limited-time page to close")
lta = open(Lta)
assert(lta:CurWin() == 2, "two wins: " .. lta:CurWin())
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
assert(not visible(Lta .. "/Frame/Panel/Body/Run") and not visible(Lta .. "/Frame/Panel/Body/Chest"),
       "no run and no chest once the event is over")
assert(visible(Lta .. "/Frame/Panel/Body/OverNotice/Empty"), "the page says what comes next")
in_shapes("lta_over")
pages.tap(Lta .. "/Frame/Panel/Body/CloseSlot/Close", "the close button")
wait_until(function() return not visible(Lta) end, 5, "the limited-time page to close")

-- ## Dr Ghost and Col Sato, the next morning
local Text = host.type("Zarn::LanguageManager").GetValue
local User = host.type("Zarn::UserProfile")
local page_up = pages.up
local story = dofile(here .. "lib/story.lua")

-- Flies an officer's stage for real until it is won: the room brings its three waves, the last
-- with the officer, and the pilot on the blue side shoots them down. The scripted pilot has one
-- plane and no second life, and now and then it is shot down before the last wave, as a player
-- is; a lost stage counts nothing, and the pilot flies it again from the officer's page, as a
-- player would. `o` names the battle (`what`), its controller (`ctl`), its result page, the fight
-- button, what to check on the field of the first try (`on_field`) and how to get back to the
-- fight button after a loss (`reopen`). Gives the won battle's result page, at rest.
local function fly_officer_stage(o)
    local Data, Result = host.type("Zarn::FightStatusDataMgr"), host.type("Zarn::GameResult")
    for attempt = 1, 3 do
        pages.tap(o.fight, "the fight")
        local units, camp = battle_steps.meet(o.what)
        assert(camp == 2, "the pilot flies on the blue side")
        local run = function() return component("/Level4/BattlefieldMgr", "Zarn::" .. o.ctl) end
        wait_until(function() return run() ~= nil and run():MaxWaveCount() == 3 end, 20, "the level's three waves")
        if attempt == 1 then o.on_field() end
        pilot.settings.enemy_camp = 1
        pilot.settings.pursuit = true
        battle_steps.result_page = o.result
        local boss_seen = false
        battle_steps.fly_to_result(pilot, units, o.what, 320, function()
            if host.isnull(units) then return end
            for _, unit in ipairs(units:GetAllUnits()) do
                if unit.SpecificType == 2 then boss_seen = true end
            end
        end)
        local page
        wait_until(function()
            page = component(o.result, "ZarnGUI::" .. o.result)
            return page ~= nil and page:IsAnimationFinished()
        end, 10, "the result shown")
        if Data.GameResult() == Result.Win then
            assert(boss_seen, "the officer came with the last wave")
            return page
        end
        print(string.format("%s: lost on try %d; flown again", o.what, attempt))
        battle_steps.back_to_hangar("MapUIPage")
        battle_steps.result_page = "PopPage_GameOverVersus"
        o.reopen()
    end
    error(o.what .. ": the stage is won (lost three times)", 0)
end

local function enter_map()
    tap("MainPage/Bottom/Btns/Map")
    wait_until(page_up("MapUIPage"), 5, "the map page")
    wait_until(function() return exists("MapUI/UIMapBuildingMgr/p1") end, 15, "the missions on the map")
    wait_until(function() return not visible("MapMaskPage") end, 10, "the map settling")
    -- A pilot of this level meets Dr Ghost's arrival on the map first.
    story.read_through("the map")
    wait_until(pages.settled, 5, "the pages at rest")
end

local function camera()
    return component("MapUI", "Zarn::ViewMapController")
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

    -- A run: the pilot fights the first wave down, then gives up once the second comes. Its
    -- result tells the waves cleared, as the boards count them.
    local waves_shown
    pilot.settings.on_result = function()
        waves_shown = component("PopPage_GameOverMap", "ZarnGUI::PopPage_GameOverMap"):Score()
    end
    local result = pilot.fight(function()
        tap(ghost_body .. "Action/Fight")
        wait_until(function() return pilot.loaded("Level3") or pilot.loaded("Level4") end, 15, "Dr Ghost's battle")
        host.type("engine::Random").Shared():InitState(7)
    end, nil, "HL", "Dr Ghost", "dr_ghost_battle", "until", function()
        local run = component("/Level4/BattleManager", "Zarn::GameCtl_DrGhost")
        return run ~= nil and run:CurrentWave() >= 2
    end)
    pilot.settings.on_result = nil
    assert(result ~= host.type("Zarn::GameResult").Win, "the run was given up")
    local one_wave = Text("ResultWavesCleared"):gsub("{0}", "1")
    assert(waves_shown == one_wave, "the result tells one wave cleared: " .. tostring(waves_shown))

    -- Back on the map the page holds the chest: one attack fewer, no closing, no boards.
    wait_until(function() return page_up("MainPage")() or page_up("MapUIPage")() end, 30, "back from the run")
    wait_until(pages.settled, 10, "the pages at rest after the run")
    if not visible("MapUIPage") then enter_map() end
    wait_until(function() return not visible("MapMaskPage") end, 10, "the map settling")
    if came_back(ghost_page) then
        wait(1.2)
    else
        open_dr_ghost("after the run")
    end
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

    -- The boards: the pilot's own row among the server's pilots, this week and of all time.
    local function board_rows(what)
        local rows = "PopPage_DrGhostRank/Frame/Panel/Body/BaseContent/List/Viewport/Content/DrGhostRankItem_"
        wait_until(function() return not visible("PopPage_DrGhostRank/Frame/Panel/Body/BaseContent/Connecting") end, 10,
                   what .. "'s rows come")
        wait_until(function() return exists(rows .. "0") and visible(rows .. "0") end, 10, what .. "'s first row")
        local own, names = 0, {}
        local i = 0
        while exists(rows .. i) do
            local name = text_of(rows .. i .. "/Name")
            if name == User.Inst():UserAlias() then own = own + 1 else names[#names + 1] = name end
            i = i + 1
        end
        assert(own == 1, what .. " lists the pilot's own run once")
        assert(#names >= 5, what .. " lists the server's pilots as rivals: " .. table.concat(names, ", "))
    end
    tap(ghost_body .. "Rank")
    wait_until(page_up("PopPage_DrGhostRank"), 5, "the boards")
    board_rows("this week's board")
    shot("dr_ghost_rank_week")
    tap("PopPage_DrGhostRank/Frame/Panel/Body/BaseContent/Tabs/Tab_History")
    wait_until(function() return component("PopPage_DrGhostRank", "ZarnGUI::PopPage_DrGhostRank"):TabIndex() == 0 end,
               5, "the all-time tab")
    board_rows("the all-time board")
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
    assert(text_of("MapUI/UIMapBuildingMgr/v4/Activity/Frame/Status") ~= "", "the base tells the stages cleared")
    assert(text_of("MapUI/UIMapBuildingMgr/v4/Activity/Frame/Time") ~= "", "and the time left in the window")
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

    -- The first stage cleared earlier in the week, as his room counts a won battle; the second is
    -- flown for real: the room brings its waves, his last with him, and the pilot, on the blue
    -- side with a computer wingman, shoots them down.
    seed_activity_battle(61, 0, true)
    sign_in_again("with Col Sato's first stage cleared")
    enter_map()
    camera():FocusBuildingImmediate("v4", 10)
    wait(1)
    tap("MapUI/UIMapBuildingMgr/v4/Activity/Building")
    wait_until(page_up(sato_page), 5, "Col Sato's page with one stage")
    wait(1)
    assert(sato():State() == 2 and sato():CurWin() == 1, "the run at its second stage")
    wait_until(function() return sato():PlaneName() ~= "" end, 5, "the plane remembered for the run")
    if not sanitized() then
        fly_officer_stage({
            what = "Col Sato's battle",
            ctl = "GameCtl_ColSato",
            result = "PopPage_GameOverColSato",
            fight = sato_body .. "Actions/Step/Fight/Fight",
            on_field = function() shot("col_sato_battle") end,
            reopen = function()
                if not came_back(sato_page) then
                    wait_until(function() return not visible("MapMaskPage") end, 10, "the map settling")
                    camera():FocusBuildingImmediate("v4", 10)
                    wait(1)
                    tap("MapUI/UIMapBuildingMgr/v4/Activity/Building")
                end
                wait_until(page_up(sato_page), 5, "Col Sato's page after a lost stage")
                wait_until(function() return sato():State() == 2 and sato():CurWin() == 1 end, 5,
                           "the run still at its second stage")
            end,
        })
        shot("col_sato_result")
        battle_steps.back_to_hangar("MapUIPage")
        battle_steps.result_page = "PopPage_GameOverVersus"
    else
        seed_activity_battle(61, 0, true)
        tap(sato_page .. "/Frame/Panel/Body/CloseSlot/Close")
        wait_until(function() return not visible(sato_page) end, 5, "Col Sato's page to close")
        sign_in_again("with two of Col Sato's stages cleared")
        host.type("Zarn::SGData").Put("Mark_OneShot_WinColSato", true, 1)
        enter_map()
    end
    -- Back from the won battle: the bar fills by that stage once the page is up.
    if not came_back(sato_page) then
        wait_until(function() return not visible("MapMaskPage") end, 10, "the map settling")
        camera():FocusBuildingImmediate("v4", 10)
        wait(1)
        tap("MapUI/UIMapBuildingMgr/v4/Activity/Building")
    end
    wait_until(page_up(sato_page), 5, "Col Sato's page with two stages")
    assert(sato():CurWin() == 2, "two stages cleared: " .. sato():CurWin())
    local start = sato():Progress()
    assert(math.abs(start - 1 / 8) < 1e-3, "the bar starts a stage back: " .. start)
    shot("col_sato_bar_start")
    wait_until(function() return math.abs(sato():Progress() - 2 / 8) < 1e-3 end, 5, "the bar to fill to two stages")
    local Bubble = "BattleActStageRwdBubble"
    wait_until(function() return visible(Bubble) end, 5, "the stage reward's bubble")
    wait_until(pages.settled, 5, "the pages at rest")
    shot("col_sato_stage_bubble")
    local purse = gold()
    pages.tap(Bubble .. "/Body", "the stage reward")
    wait_until(function() return gold() == purse + 1000 end, 10, "the stage reward paid")
    wait_until(function() return not visible(Bubble) end, 5, "the bubble closed")
    if visible("PopPage_ChestBalance") then chest_summary.close(nil, "the stage reward's summary") end
    wait_until(pages.settled, 5, "the pages at rest")
    in_shapes("col_sato_after_reward")
    tap(sato_page .. "/Frame/Panel/Body/CloseSlot/Close")
    wait_until(function() return not visible(sato_page) end, 5, "Col Sato's page to close")
end

-- Enough medals for both officers.
seed_res("medal", 700)
move_to(monday + kDay + 10 * 3600, "on Tuesday morning")
dr_ghost()
if not visible("MapUIPage") then enter_map() end
col_sato()
-- ## Lt Gen Victor
-- His levels are flown in class A planes: the pilot buys one.
-- The walk pays for it, and the pilot keeps the purse he flew in with rather than a fortune.
local purse = gold()
seed_wallet(3000000, 0)
server_call("PlaneLogic:PurchasePlane", "A01", 1)
sign_in_again("with a class A plane")
seed_wallet(purse - gold(), 0)
sign_in_again("with his own purse")
assert(gold() == purse, "the purse as it was: " .. gold())
local Victor = "PopPage_LtGenVictor"
local victor_body = Victor .. "/Frame/Panel/Body/"
-- His page before the run: the chest at its lowest and its highest level.
local victor = open(Victor)
assert(victor:State() == 1, "Lt Gen Victor's run is offered: state " .. victor:State())
assert(not victor:HideCloseBtn(), "and the page may be left")
in_shapes("lt_gen_victor_join")
pages.tap(victor_body .. "Actions/Step/Join/Join", "the join")
wait_until(function() return victor:State() == 2 end, 10, "his run joined")
wait_until(pages.settled, 5, "the pages at rest")
pages.tap(victor_body .. "Plane/Choose", "the plane choice")
local Choice = "PopPage_ChoosePlane/Frame/Panel/Body/"
wait_until(function() return visible(Choice .. "Scroll View/Viewport/Content/PlaneChooseItem_0") end, 10,
           "the class A planes to choose from")
wait_until(pages.up("PopPage_ChoosePlane"), 5, "the plane choice at rest")
pages.tap(Choice .. "Scroll View/Viewport/Content/PlaneChooseItem_0", "the class A plane")
wait_until(function() return text_of(Choice .. "Detail/Picked/PlaneName") ~= "" end, 5, "a plane picked")
pages.tap(Choice .. "Confirm", "the choice's confirm")
wait_until(function() return not visible("PopPage_ChoosePlane") end, 5, "the plane choice closed")
wait_until(function() return victor:PlaneName() ~= "" end, 5, "the plane on his page")
pages.tap(Victor .. "/Frame/Panel/Body/CloseSlot/Close", "the close button")
wait_until(function() return not visible(Victor) end, 5, "Lt Gen Victor's page to close")

-- His first stage cleared earlier in the week; the second is flown for real: his room's three
-- waves, the last with him, shot down with a computer wingman.
seed_activity_battle(62, 0, true)
sign_in_again("with Lt Gen Victor's first stage cleared")
victor = open(Victor)
assert(victor:State() == 2 and victor:CurWin() == 1, "his run at its second stage")
wait_until(function() return victor:PlaneName() ~= "" end, 5, "the plane remembered for the run")
if not sanitized() then
    local page = fly_officer_stage({
        what = "Lt Gen Victor's battle",
        ctl = "GameCtl_LtGenVictor",
        result = "PopPage_GameOverLtGenVictor",
        fight = victor_body .. "Actions/Step/Fight/Fight",
        on_field = function()
            local status = "HUDPage/TopLeft/PosAdapter/Container/FightStatus/Status1"
            wait_until(function() return text_of(status) == "1/3" end, 10, "the HUD's wave count")
            in_shapes("lt_gen_victor_battle_hud")
        end,
        reopen = function()
            if not came_back(Victor) then open(Victor) end
            victor = component(Victor, "ZarnGUI::" .. Victor)
            wait_until(function() return victor:State() == 2 and victor:CurWin() == 1 end, 5,
                       "his run still at its second stage")
        end,
    })
    local data = host.type("Zarn::FightStatusDataMgr")
    assert(page:HasBounds(), "the result lists what his chest gains")
    assert(data.ChestIncreaseGold() > 0, "his chest gains gold")
    in_shapes("lt_gen_victor_result")
    battle_steps.back_to_hangar("MapUIPage")
    battle_steps.result_page = "PopPage_GameOverVersus"
else
    seed_activity_battle(62, 0, true)
    sign_in_again("with two of Lt Gen Victor's stages cleared")
    host.type("Zarn::SGData").Put("Mark_OneShot_WinLtGenVictor", true, 1)
end
-- Back from the won battle: two stages, and the second's reward offers itself and pays.
if not came_back(Victor) then victor = open(Victor) end
victor = component(Victor, "ZarnGUI::" .. Victor)
assert(victor:CurWin() == 2, "two of his stages cleared: " .. victor:CurWin())
local Bubble = "BattleActStageRwdBubble"
wait_until(function() return visible(Bubble) end, 10, "the stage reward's bubble")
wait_until(pages.settled, 5, "the pages at rest")
in_shapes("lt_gen_victor_stage_bubble")
local purse = gold()
pages.tap(Bubble .. "/Body", "the stage reward")
wait_until(function() return gold() == purse + 2000 end, 10, "his stage reward paid")
wait_until(function() return not visible(Bubble) end, 5, "the bubble closed")
if visible("PopPage_ChestBalance") then chest_summary.close(nil, "the stage reward's summary") end
wait_until(pages.settled, 5, "the pages at rest")
in_shapes("lt_gen_victor_after_reward")
pages.tap(Victor .. "/Frame/Panel/Body/CloseSlot/Close", "the close button")
wait_until(function() return not visible(Victor) end, 5, "Lt Gen Victor's page to close")
if peer ~= nil then peer:close() end
