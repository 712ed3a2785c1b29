-- Getting back into a running online battle, and the battle played to its end. Two new guests at
-- the level that opens four a side (this walk's client and a second client process) are matched
-- together into one side of four a side through a link that holds each datagram 150 ms (20 ms of
-- jitter) and loses 5%; computer pilots fill the other six seats, and the room's master client
-- flies them. This client opens the scoreboard from the HUD; then its link is cut, the reconnect
-- page comes and goes and the battle resumes. This client, the master, then dies as a killed
-- process does (its link dropped without a goodbye): the other player sees its seat go idle,
-- becomes the master, and the computer planes fly on, firing and being hit. The same pilot starts
-- the game again, logs in, and the login takes it back into the same battle room, where the
-- referee's replay gives it its own plane and its row on the scoreboard again. Both fight to the
-- battle's end, and both clients, and the referee's result, agree on every kill.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pilot = dofile(here .. "lib/pilot.lua")
local pages = dofile(here .. "lib/pages.lua")
local results = dofile(here .. "lib/result_page.lua")
local first_frames = dofile(here .. "lib/first_frames.lua")
local Relay = host.type("engine::RelayClient")
local Context = host.type("Zarn::BattleContext")
local Fight = host.type("Zarn::FightStatusDataMgr")
local kMissileButton = "HUDPage/Right/PosAdapter/Container/FireBtns/MissileBtn"
-- Four a side opens at level 7; this much experience makes a new guest level 9.
local kFourASideExp = 2610

local in_battle_source = [[
    local Relay = host.type("engine::RelayClient")
    local Scenes = host.type("engine::SceneManager")
    return function()
        local room = exists("/GameRoomMgr") and component("/GameRoomMgr", "Zarn::GameRoomMgr")
        return Relay.InRoom() and room and room:IsInBattle() and Scenes.GetSceneByName("Level4"):IsValid()
            and visible("HUDPage") and host.type("Zarn::BattleContext").PlayerHashCode() ~= 0
    end
]]
local in_battle = load(in_battle_source)()

-- What a client learns of the battle's kills from the room: each plane's kills, deaths and score
-- as the referee sends them, read every frame it is ticked. A new death (victim, its death count)
-- goes into the list with the plane whose kills rose with it (0 for a crash); when several planes
-- died between two reads their killers cannot be told apart, and the entry says "?".
local kill_log_source = [[
    local log = { planes = {}, kills = {} }
    -- The planes' network agents, which hold what the room says of them, by hash code.
    function log.agents()
        local found = {}
        local group = find("/NetAgentGroup")
        local function visit(transform)
            local object = transform:GetGameObject()
            for c = 0, object:ComponentCount() - 1 do
                local part = object:ComponentAt(c)
                local name = tostring(part)
                if name:find("Zarn::PlayerAgent:", 1, true) == 1 or name:find("Zarn::NPCPlaneAgent:", 1, true) == 1 then
                    found[part.HashCode] = part
                end
            end
            for i = 0, transform:ChildCount() - 1 do
                visit(transform:GetChild(i))
            end
        end
        if group ~= nil and not host.isnull(group) then
            visit(group:GetTransform())
        end
        return found
    end
    function log.tick()
        local died, scorers = {}, {}
        for hash, unit in pairs(log.agents()) do
            local was = log.planes[hash] or { k = 0, d = 0 }
            for n = was.d + 1, unit.DieCount do
                died[#died + 1] = hash .. "/" .. n
            end
            for _ = was.k + 1, unit.KillCount do
                scorers[#scorers + 1] = hash
            end
            log.planes[hash] = { k = unit.KillCount, d = unit.DieCount, s = unit.Score, camp = unit.Camp,
                                 computer = unit.IsVirtual }
        end
        for _, death in ipairs(died) do
            log.kills[death] = #died == 1 and #scorers <= 1 and tostring(scorers[1] or 0) or "?"
        end
    end
    -- "victim/deaths=killer;..." and "hash:kills:deaths:score;...", both in a fixed order.
    function log.text()
        local kills, planes = {}, {}
        for death, killer in pairs(log.kills) do
            kills[#kills + 1] = death .. "=" .. killer
        end
        for hash, p in pairs(log.planes) do
            planes[#planes + 1] = string.format("%d:%d:%d:%d", hash, p.k, p.d, p.s)
        end
        table.sort(kills)
        table.sort(planes)
        return table.concat(kills, ";") .. " " .. table.concat(planes, ";")
    end
    return log
]]
local kills = load(kill_log_source)()

local function scoreboard()
    return component("PopPage_ScorePage", "ZarnGUI::PopPage_ScorePage")
end
local rows = "PopPage_ScorePage/Frame/Panel/Body/Rows/"

-- The scoreboard's row (0-based) whose left seat is that pilot.
local function row_of(name)
    for i = 0, 3 do
        if exists(rows .. "ScoreItem_" .. i) and text_of(rows .. "ScoreItem_" .. i .. "/Left/Name") == name then
            return i
        end
    end
end

local function open_scoreboard()
    wait_until(function() return visible("HUDPage/TopLeft/PosAdapter/Container/FightStatus") end, 30,
               "the HUD's fight status")
    tap("HUDPage/TopLeft/PosAdapter/Container/FightStatus")
    wait_until(function() return visible("PopPage_ScorePage") and scoreboard():IsFinishedBringIn() end, 10,
               "the scoreboard")
end

local function close_scoreboard()
    tap("PopPage_ScorePage/Frame/Panel/Body/Close")
    wait_until(function() return not visible("PopPage_ScorePage") end, 10, "the scoreboard closed")
end


lossy_link{ delay = 0.15, jitter = 0.02, loss = 0.05 }
-- A client held back by a loaded machine, or one whose link is cut (further on), sees the room's
-- clock run ahead; it logs that, and the battle goes on.
expect_error("客户端时间和服务端时间相差巨大")
launch_game()
login()
seed_res("exp", kFourASideExp)
restart()
login.again()

local peer = spawn_client()
local peer_id = peer:run(string.format([[
    local login = dofile(%q)
    launch_game()
    login()
    return host.type("Zarn::UserProfile").Inst():id()
]], here .. "lib/guest_login.lua"), 600)
seed_res("exp", kFourASideExp, tonumber(peer_id))
-- The cut link further on drops the other client's datagrams too, and its late clock events are
-- told as they are on this client.
peer:run(string.format([[
    restart()
    dofile(%q).again()
    kills = load(%q)()
    expect_error("客户端时间和服务端时间相差巨大")
]], here .. "lib/guest_login.lua", kill_log_source), 300)

-- Both open the versus choice, then enter four-a-side matching one right after the other, so
-- that matchmaking seats them together before it fills the empty seats with computer pilots.
local open_choice = string.format([[
    local pages = dofile(%q)
    tap("Owned/Versus")
    wait_until(pages.up("PopPage_ChoosePvp"), 10, "the versus choice")
    wait_until(function() return pages.takes_taps("PopPage_ChoosePvp/Frame/Panel/Body/Modes/Mode4v4") end, 5,
               "the versus choice taking taps")
]], here .. "lib/pages.lua")
load(open_choice)()
peer:run(open_choice, 60)
tap("PopPage_ChoosePvp/Frame/Panel/Body/Modes/Mode4v4")
peer:start(string.format([[
    tap("PopPage_ChoosePvp/Frame/Panel/Body/Modes/Mode4v4")
    wait_until(function() return visible("PopPage_Versus") end, 20, "the versus page")
    wait_until(load(%q)(), 180, "the battle")
    return host.type("Zarn::BattleContext").PlayerHashCode() .. " " .. host.type("Zarn::UserProfile").Inst():UserAlias()
]], in_battle_source))
wait_until(function() return visible("PopPage_Versus") end, 20, "the versus page")
wait_until(in_battle, 180, "the battle")
local peer_hash, peer_me = peer:result(240):match("^(%d+) (.*)$")
peer_hash = tonumber(peer_hash)
local my_hash = Context.PlayerHashCode()
local room = component("/GameRoomMgr", "Zarn::GameRoomMgr").RoomName
assert(peer_hash ~= my_hash, "the two pilots fly planes of their own: " .. my_hash .. " and " .. peer_hash)
local link = link_stats()
assert(link.forwarded > 0, "the battle is reached through the lossy link")
local units = component("/Level4/BattlefieldUnitsMgr", "Zarn::BattlefieldUnitsMgr")
wait_until(function() return #units:GetAllUnits() == 8 end, 30, "eight planes")
local my_camp = kills.agents()[my_hash].Camp
assert(kills.agents()[peer_hash].Camp == my_camp, "the two pilots are on one side")

-- The other client reads the battle's kills until this one says it is about to be killed: the
-- word is a file that both processes see.
local flag = os.tmpname()
os.remove(flag)
peer:start(string.format([[
    wait_until(function()
        kills.tick()
        local word = io.open(%q, "r")
        if word ~= nil then word:close() end
        return word ~= nil
    end, 600, "the word that this client is about to be killed")
]], flag))
wait_until(function() return pages.ready("HUDPage/TopLeft/PosAdapter/Container/FightStatus") end, 30, "the HUD up")
-- The picture once the entry cinematic has handed over to the chase camera; no frame before it
-- looked from inside the plane, the ground or a cloud.
first_frames.watch("this client's battle")
shot("battle")

-- The scoreboard, from the HUD's fight status: four rows, the own side on the left.
open_scoreboard()
assert(exists(rows .. "ScoreItem_3") and not exists(rows .. "ScoreItem_4"), "four rows for four a side")
local me = host.type("Zarn::UserProfile").Inst():UserAlias()
local my_row, peer_row = row_of(me), row_of(peer_me)
assert(my_row ~= nil and peer_row ~= nil, "both pilots are on the left, the own side")
assert(visible(rows .. "ScoreItem_0/Right"), "the other side is filled")
assert(text_of("PopPage_ScorePage/Frame/Panel/Body/Score"):match("^%d+:%d+$"), "the running score")
local placed = host.type("engine::RectTransform").Of(find(rows .. "ScoreItem_0")):GetAnchoredPosition()
assert(math.abs(placed.x) < 2000 and math.abs(placed.y) < 2000,
       "the row is laid out in the list: " .. placed.x .. ", " .. placed.y)
-- A tap on a name shows that pilot's tag.
local peer_left = rows .. "ScoreItem_" .. peer_row .. "/Left/"
tap(peer_left .. "Name")
wait_until(pages.up(peer_left .. "Tag"), 5, "the other pilot's tag")
shot("scoreboard")
close_scoreboard()

-- A pulled cable: the reconnect page counts its attempts, the link comes back, the battle resumes.
-- Clock events the room sent before the cut may come in late, older than the relay's clock: the
-- battle then says so and keeps its own clock (allowed from the start, above).
cut_link(12)
wait_until(function() return visible("ReconnectPage") end, 30, "the reconnect page")
-- The picture once the page has faded in over the battle, which it does within its first attempt.
wait_until(function()
    return not visible("ReconnectPage") or component("ReconnectPage", "ZarnGUI::ReconnectPage"):IsFinishedBringIn()
end, 4, "the reconnect page faded in")
shot("reconnecting")
wait_until(function() return not visible("ReconnectPage") and in_battle() end, 60, "the battle resumed")
assert(not visible("ReconnectFailedPage"), "no retry offer stays over the battle")
assert(component("/GameRoomMgr", "Zarn::GameRoomMgr").RoomName == room and Context.PlayerHashCode() == my_hash, "the same battle and plane")

-- This pilot fights for a while: the scripted pilot goes for the other side's planes.
pilot.settings.enemy_camp = my_camp == 1 and 2 or 1
local function fly(seconds)
    local started = game_time()
    local units = component("/Level4/BattlefieldUnitsMgr", "Zarn::BattlefieldUnitsMgr")
    while game_time() - started < seconds and not visible("PopPage_GameOverVersus") do
        kills.tick()
        local plane = units ~= nil and not host.isnull(units) and units:Player()
        if not plane then
            units = component("/Level4/BattlefieldUnitsMgr", "Zarn::BattlefieldUnitsMgr")
        end
        if not plane or host.isnull(plane) or not visible(kMissileButton) then
            pilot.release_all()
            wait(0.1)
        else
            -- The battle may end in the middle of a step, and its HUD go with the fire buttons.
            local ok, reason = pcall(pilot.step, units, plane)
            if not ok and visible(kMissileButton) then
                error(reason, 0)
            end
        end
    end
    pilot.release_all()
end
fly(25)
local before = kills.planes[my_hash]
assert(io.open(flag, "w")):close()
peer:result(60)
os.remove(flag)

-- The master client flies the computer planes: make it this one, which is killed next. (The cut
-- link may have handed the master to the other client while this one was away.)
if not Relay.IsMasterClient() then
    peer:run(string.format([[
        host.type("engine::RelayClient").SetMasterClient(%d)
    ]], Relay.LocalPlayer().ActorNumber), 30)
    wait_until(function() return Relay.IsMasterClient() end, 30, "this client the room's master")
    wait(3)
end

-- Killed in mid-battle: the other pilot sees the seat go idle and becomes the room's master, and
-- the computer planes fly on from where they were, fire, and are hit.
restart()
local flown = peer:run(string.format([[
    local field = component("/Level4/BattlefieldMgr", "Zarn::BattlefieldMgr")
    local units = component("/Level4/BattlefieldUnitsMgr", "Zarn::BattlefieldUnitsMgr")
    local Relay = host.type("engine::RelayClient")
    local function ticked(fn) return function() kills.tick() return fn() end end
    wait_until(ticked(function() return field:IsInactive(%d) end), 60, "the killed pilot's seat idle")
    wait_until(ticked(function() return Relay.IsMasterClient() end), 30, "this client the room's master")
    local function computers()
        local at = {}
        local agents = kills.agents()
        for _, unit in ipairs(units:GetAllUnits()) do
            local agent = agents[unit.HashCode]
            if agent ~= nil and agent.IsVirtual and agent.HP > 0 then
                local p = unit:GetTransform():GetPosition()
                at[unit.HashCode] = { x = p.x, y = p.y, z = p.z, hp = agent.HP, deaths = agent.DieCount }
            end
        end
        return at
    end
    local start = computers()
    wait(3)
    local moved = 0
    for hash, p in pairs(computers()) do
        local q = start[hash]
        if q ~= nil and math.sqrt((p.x - q.x) ^ 2 + (p.y - q.y) ^ 2 + (p.z - q.z) ^ 2) > 100 then
            moved = moved + 1
        end
    end
    -- Nobody else shoots now: this pilot does not, and the other is gone. A plane that loses hit
    -- points was hit by a computer plane, flown and fired from here: another computer plane, or
    -- this pilot's own, which flies on straight and is the easier target.
    -- (Its own plane may also fly into the ground: for it only a loss that leaves it alive counts.)
    local function targets()
        local at = {}
        for hash, agent in pairs(kills.agents()) do
            if hash ~= %d then
                at[hash] = { hp = agent.HP, deaths = agent.DieCount, computer = agent.IsVirtual }
            end
        end
        return at
    end
    local aimed = targets()
    local hit = nil
    wait_until(ticked(function()
        for hash, p in pairs(targets()) do
            local q = aimed[hash]
            local struck = q ~= nil and p.hp < q.hp and (p.computer or p.hp > 0)
            if q ~= nil and (struck or (p.computer and p.deaths > q.deaths)) then
                hit = hash
                return true
            end
        end
        return false
    end), 120, "a plane hit by a computer plane")
    return moved .. " " .. hit
]], my_hash, my_hash), 270)
local moved, hit = flown:match("^(%d+) (%d+)$")
print("after the master left: " .. moved .. " computer planes moved on; plane " .. hit .. " was hit")
assert(tonumber(moved) >= 3, "the computer planes fly on under the new master: " .. moved)

-- The same pilot starts the game again; the login takes it back into the running battle.
wait_until(function() return visible("PopPage_AccountLogin") end, 60, "the login page")
tap("PopPage_AccountLogin/Frame/Panel/Body/Actions/Guest")
wait_until(function() return visible("PopPage_AccountBindingTips") end, 20, "the binding invitation")
tap("PopPage_AccountBindingTips/Frame/Panel/Body/Actions/Later")
wait_until(function() return visible("SelectServerPage") end, 10, "the server page")
tap("SelectServerPage/Panel/Enter")
-- On the way back the battle scene loads under the loading page, with its cover opaque until the
-- mission starts: the loading page and its word stay in front of that cover, never a black screen.
local Scenes = host.type("engine::SceneManager")
wait_until(function()
    return Scenes.GetSceneByName("Level3"):IsLoaded() and Scenes.GetSceneByName("Level4"):IsLoaded()
end, 120, "the battle scene loading under the loading page")
shot("rejoining")
local word, cover = drawn("LoadingPage/Bottom/Status"), drawn("/Level4/FadeControl/Cover")
assert(text_of("LoadingPage/Bottom/Status") ~= "", "the loading page names what it waits for")
assert(cover == nil or word.order > cover.order,
       string.format("the battle's black cover (drawn %d) hides the loading page's word (drawn %d)",
                     cover and cover.order or -1, word.order))
wait_until(in_battle, 120, "back in the battle")
assert(component("/GameRoomMgr", "Zarn::GameRoomMgr").RoomName == room, "the same battle room: " .. component("/GameRoomMgr", "Zarn::GameRoomMgr").RoomName)
assert(Context.PlayerHashCode() == my_hash, "the own plane again: " .. Context.PlayerHashCode())
assert(not Relay.IsMasterClient(), "the master stays with the other client")
peer:run(string.format([[
    local field = component("/Level4/BattlefieldMgr", "Zarn::BattlefieldMgr")
    wait_until(function() kills.tick() return not field:IsInactive(%d) end, 60, "the pilot back in its seat")
]], my_hash), 120)
peer:start([[
    wait_until(function() kills.tick() return visible("PopPage_GameOverVersus") end, 600, "the battle's result")
    return kills.text()
]])

-- The replayed battle fills the scoreboard again, and this pilot's row carries its kills, deaths
-- and score over: what it had before it was killed, and no less than the referee has now.
wait_until(function() kills.tick() return kills.planes[my_hash] ~= nil and kills.agents()[my_hash] ~= nil end, 30,
           "the own plane's data")
open_scoreboard()
my_row = row_of(me)
assert(my_row ~= nil and row_of(peer_me) ~= nil, "both pilots are listed again")
local mine = rows .. "ScoreItem_" .. my_row .. "/Left/"
local now = kills.agents()[my_hash]
assert(now.KillCount >= before.k and now.DieCount >= before.d and now.Score >= before.s,
       string.format("kills, deaths and score carried over: %d/%d/%d before, %d/%d/%d now", before.k, before.d,
                     before.s, now.KillCount, now.DieCount, now.Score))
assert(text_of(mine .. "Score") == tostring(now.KillCount) and text_of(mine .. "Death") == tostring(now.DieCount),
       string.format("the row shows %s kills and %s deaths; the room says %d and %d", text_of(mine .. "Score"),
                     text_of(mine .. "Death"), now.KillCount, now.DieCount))
print(string.format("the rejoined pilot: %d kills, %d deaths, score %d (before it was killed %d, %d, %d)",
                    now.KillCount, now.DieCount, now.Score, before.k, before.d, before.s))
wait_until(function() return pages.settled() end, 5, "the scoreboard at rest")
shot("rejoined")
close_scoreboard()
-- The record of the battle room that a game killed now would leave behind.
local Prefs = host.type("engine::Preferences")
local last_room = Prefs.GetString("LastRoom", "")
assert(last_room:find(room, 1, true), "the running battle's room is on record: " .. last_room)

-- Both fight to the end of the battle.
fly(600)
wait_until(function() return visible("PopPage_GameOverVersus") end, 120, "the result")
-- The result page counts its rewards in; a pilot who levels up then reads the level-up page over
-- it, which comes in with its banner and never leaves the screen dark and empty.
local result_page = component("PopPage_GameOverVersus", "ZarnGUI::PopPage_GameOverVersus")
wait_until(function() return result_page:IsAnimationFinished() end, 15, "the result's rewards revealed")
results.shot("PopPage_GameOverVersus", "result", "the rejoined battle")
local flow = component("FightFinishPageController", "Zarn::FightFinishPageController")
wait_until(function() return visible("PopPage_LevelUpPage") or not flow:IsBlocked() end, 5,
           "the level-up page or the end of the result's flow")
if visible("PopPage_LevelUpPage") then
    local level_up = dofile(here .. "lib/level_up.lua")
    level_up.watch_opening("the online battle's level-up")
    level_up.close("level_up", "level_up_story")
end
assert(visible("PopPage_GameOverVersus") and not visible("PopPage_LevelUpPage"), "the result page again")
wait_until(pages.up("PopPage_GameOverVersus"), 10, "the result page at rest")
shot("result_read")
local peer_kills, peer_planes = peer:result(180):match("^(%S*) (%S*)$")
local my_kills, my_planes = kills.text():match("^(%S*) (%S*)$")
print("this client's kills: " .. my_kills)
print("the other client's:  " .. peer_kills)
print("planes (hash:kills:deaths:score): " .. my_planes)

-- Every plane's kills, deaths and score are the same on both clients.
assert(my_planes == peer_planes, "both clients hold the same tallies:\n" .. my_planes .. "\n" .. peer_planes)
-- The same deaths, each once, and where both tell who shot, the same killer.
local function parse(text)
    local list = {}
    for death, killer in text:gmatch("([%d/]+)=([%d%?]+)") do
        list[death] = killer
    end
    return list
end
local mine_list, theirs = parse(my_kills), parse(peer_kills)
local deaths = 0
for death, killer in pairs(mine_list) do
    deaths = deaths + 1
    local other = theirs[death]
    assert(other ~= nil, "the other client saw the death " .. death)
    assert(killer == "?" or other == "?" or killer == other,
           string.format("one killer for %s: %s here, %s there", death, killer, other))
end
for death in pairs(theirs) do
    assert(mine_list[death] ~= nil, "this client saw the death " .. death)
end
assert(deaths > 0, "planes were shot down in the battle")
-- The referee's result agrees: each side's score is the other side's deaths, and no plane has
-- more kills than the deaths it could have caused.
local lost = { 0, 0 }
local killed = 0
for hash, k, d in my_planes:gmatch("(%d+):(%d+):(%d+):%-?%d+") do
    local camp = kills.planes[tonumber(hash)].camp
    lost[camp] = lost[camp] + tonumber(d)
    killed = killed + tonumber(k)
end
assert(killed <= deaths, string.format("no kill is counted twice: %d kills for %d deaths", killed, deaths))
local theirs_lost = lost[my_camp == 1 and 2 or 1]
assert(Fight.TeammateScore() == theirs_lost and Fight.OpponentScore() == lost[my_camp],
       string.format("the result's score %d:%d is the deaths on each side, %d:%d", Fight.TeammateScore(),
                     Fight.OpponentScore(), theirs_lost, lost[my_camp]))

-- A game killed before the battle's end finds the room over at its next login: the login goes on
-- to the hangar, rather than wait on the loading screen for a battle that will not load again.
tap("PopPage_GameOverVersus/Frame/Panel/Body/MainButton")
wait_until(function() return exists("/Hangar") and not in_battle() end, 60, "back in the hangar")
Prefs.SetString("LastRoom", last_room)
Prefs.Save()
restart()
wait_until(function() return visible("PopPage_AccountLogin") end, 60, "the login page")
tap("PopPage_AccountLogin/Frame/Panel/Body/Actions/Guest")
wait_until(function() return visible("PopPage_AccountBindingTips") end, 20, "the binding invitation")
tap("PopPage_AccountBindingTips/Frame/Panel/Body/Actions/Later")
wait_until(function() return visible("SelectServerPage") end, 10, "the server page")
tap("SelectServerPage/Panel/Enter")
wait_until(function() return exists("/Hangar") and visible("Owned/Versus") end, 60,
           "the hangar after a login into a finished battle's room")
assert(Prefs.GetString("LastRoom", "") == "", "the finished room's record is gone")
assert(not Relay.InRoom(), "out of the finished room")
-- The hall and the plane stand there at once: the sign-in scene's sky, under every page, is gone
-- as the hangar's first page comes up, not only once that scene unloads.
assert(not visible("LoginSky"), "the sign-in scene's sky hides the hangar's hall and plane")
shot("hangar_after_finished_room")
peer:close()
