-- Getting back into a running online battle. Two new guests (this walk's client and a second
-- client process) are matched one against one through a link that holds each datagram 150 ms
-- (20 ms of jitter) and loses 5%, and both load the battle that the server's referee starts.
-- This client opens the scoreboard from the HUD; then its link is cut, the reconnect page comes
-- and goes and the battle resumes; then it dies as a killed process does (its link dropped
-- without a goodbye), the other player sees its seat go idle, and the same pilot starts the game
-- again, logs in, and the login takes it back into the same battle room, where the referee's
-- replay gives it its own plane again.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local Relay = host.type("engine::RelayClient")
local Scenes = host.type("engine::SceneManager")
local Context = host.type("Zarn::BattleContext")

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

local function scoreboard()
    return component("PopPage_ScorePage", "ZarnGUI::PopPage_ScorePage")
end

lossy_link{ delay = 0.15, jitter = 0.02, loss = 0.05 }
launch_game()
login()

local peer = spawn_client()
peer:run(string.format([[
    local login = dofile(%q)
    launch_game()
    login()
]], here .. "lib/guest_login.lua"), 600)

-- Both enter one-a-side matching at once and fly the battle they are matched into.
peer:start(string.format([[
    tap("Owned/Versus")
    wait_until(function() return visible("PopPage_ChoosePvp") end, 10, "the versus choice")
    wait(0.5)
    tap("PopPage_ChoosePvp/Frame/Panel/Body/Modes/Mode1v1")
    wait_until(function() return visible("PopPage_Versus") end, 20, "the versus page")
    wait_until(load(%q)(), 180, "the battle")
    return host.type("Zarn::BattleContext").PlayerHashCode() .. " " .. host.type("Zarn::UserProfile").Inst():UserAlias()
]], in_battle_source))
tap("Owned/Versus")
wait_until(function() return visible("PopPage_ChoosePvp") end, 10, "the versus choice")
wait(0.5)
tap("PopPage_ChoosePvp/Frame/Panel/Body/Modes/Mode1v1")
wait_until(function() return visible("PopPage_Versus") end, 20, "the versus page")
wait_until(in_battle, 180, "the battle")
local peer_hash, peer_me = peer:result(240):match("^(%d+) (.*)$")
peer_hash = tonumber(peer_hash)
local my_hash = Context.PlayerHashCode()
local room = component("/GameRoomMgr", "Zarn::GameRoomMgr").RoomName
assert(peer_hash ~= my_hash, "the two pilots fly planes of their own: " .. my_hash .. " and " .. peer_hash)
local link = link_stats()
assert(link.forwarded > 0, "the battle is reached through the lossy link")

wait(2)
shot("battle")

-- The scoreboard, from the HUD's fight status: one row, this pilot on the left.
wait_until(function() return visible("HUDPage/TopLeft/PosAdapter/Container/FightStatus") end, 30, "the HUD's fight status")
tap("HUDPage/TopLeft/PosAdapter/Container/FightStatus")
wait_until(function() return visible("PopPage_ScorePage") and scoreboard():IsFinishedBringIn() end, 10,
           "the scoreboard")
local rows = "PopPage_ScorePage/Frame/Panel/Body/Rows/"
assert(visible(rows .. "ScoreItem_0") and not exists(rows .. "ScoreItem_1"), "one row for one a side")
assert(visible(rows .. "ScoreItem_0/Left") and visible(rows .. "ScoreItem_0/Right"), "both seats are filled")
local me = host.type("Zarn::UserProfile").Inst():UserAlias()
assert(text_of(rows .. "ScoreItem_0/Left/Name") == me,
       "this pilot is on the left: " .. text_of(rows .. "ScoreItem_0/Left/Name"))
assert(text_of(rows .. "ScoreItem_0/Right/Name") == peer_me,
       "the opponent is on the right: " .. text_of(rows .. "ScoreItem_0/Right/Name"))
assert(text_of("PopPage_ScorePage/Frame/Panel/Body/Score") == "0:0", "the running score")
local placed = host.type("engine::RectTransform").Of(find(rows .. "ScoreItem_0")):GetAnchoredPosition()
assert(math.abs(placed.x) < 2000 and math.abs(placed.y) < 2000,
       "the row is laid out in the list: " .. placed.x .. ", " .. placed.y)
-- A tap on a name shows that pilot's tag.
tap(rows .. "ScoreItem_0/Right/Name")
wait_until(function() return visible(rows .. "ScoreItem_0/Right/Tag") end, 5, "the opponent's tag")
wait(0.5)
shot("scoreboard")
tap("PopPage_ScorePage/Frame/Panel/Body/Close")
wait_until(function() return not visible("PopPage_ScorePage") end, 10, "the scoreboard closed")

-- A pulled cable: the reconnect page counts its attempts, the link comes back, the battle resumes.
-- Clock events the room sent before the cut may come in late, older than the relay's clock: the
-- battle then says so and keeps its own clock.
expect_error("客户端时间和服务端时间相差巨大")
cut_link(12)
wait_until(function() return visible("ReconnectPage") end, 30, "the reconnect page")
shot("reconnecting")
wait_until(function() return not visible("ReconnectPage") and in_battle() end, 60, "the battle resumed")
assert(not visible("ReconnectFailedPage"), "no retry offer stays over the battle")
assert(component("/GameRoomMgr", "Zarn::GameRoomMgr").RoomName == room and Context.PlayerHashCode() == my_hash, "the same battle and plane")

-- Killed in mid-battle: the other pilot sees the seat go idle.
restart()
peer:run(string.format([[
    local field = component("/Level4/BattlefieldMgr", "Zarn::BattlefieldMgr")
    wait_until(function() return field:IsInactive(%d) end, 60, "the killed pilot's seat idle")
]], my_hash), 120)

-- The same pilot starts the game again; the login takes it back into the running battle.
wait_until(function() return visible("PopPage_AccountLogin") end, 60, "the login page")
tap("PopPage_AccountLogin/Frame/Panel/Body/Actions/Guest")
wait_until(function() return visible("PopPage_AccountBindingTips") end, 20, "the binding invitation")
tap("PopPage_AccountBindingTips/Frame/Panel/Body/Actions/Later")
wait_until(function() return visible("SelectServerPage") end, 10, "the server page")
tap("SelectServerPage/Panel/Enter")
wait_until(in_battle, 120, "back in the battle")
assert(component("/GameRoomMgr", "Zarn::GameRoomMgr").RoomName == room, "the same battle room: " .. component("/GameRoomMgr", "Zarn::GameRoomMgr").RoomName)
assert(Context.PlayerHashCode() == my_hash, "the own plane again: " .. Context.PlayerHashCode())
peer:run(string.format([[
    local field = component("/Level4/BattlefieldMgr", "Zarn::BattlefieldMgr")
    wait_until(function() return not field:IsInactive(%d) end, 60, "the pilot back in its seat")
]], my_hash), 120)
-- The replayed battle fills the scoreboard again: both pilots, the running score.
wait_until(function() return visible("HUDPage/TopLeft/PosAdapter/Container/FightStatus") end, 30,
           "the HUD's fight status")
tap("HUDPage/TopLeft/PosAdapter/Container/FightStatus")
wait_until(function() return visible("PopPage_ScorePage") and scoreboard():IsFinishedBringIn() end, 10,
           "the scoreboard")
assert(text_of(rows .. "ScoreItem_0/Left/Name") == me and text_of(rows .. "ScoreItem_0/Right/Name") == peer_me,
       "both pilots are listed again")
assert(text_of("PopPage_ScorePage/Frame/Panel/Body/Score") == "0:0", "the score as the referee holds it")
tap("PopPage_ScorePage/Frame/Panel/Body/Close")
wait_until(function() return not visible("PopPage_ScorePage") end, 10, "the scoreboard closed")
wait(2)
shot("rejoined")
peer:close()

-- PENDING(battle/net): the fight through the lossy link (both clients agreeing on every kill to the
-- battle's end, the rejoined pilot's kills and deaths back on its scoreboard row) and the master
-- leaving a battle with computer pilots, once the client flies the referee's battle through.
