-- Four players at once, each on a client of their own, in one battle of two a side over a slow
-- link: every datagram held 150 ms (with 20 ms of jitter) and one in twenty lost. Four new guests
-- with the level that opens two a side enter its matching from the hangar within seconds of each
-- other; the hall puts the four of them into one battle, two on each side, with no computer pilot.
-- Each client loads it and sees all four planes; this client's pilot goes for the other side while
-- the three others fly on. When it ends, every client has its result: the two of one side share
-- theirs, the other two have the opposite, and each side's score is the same on all four.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pages = dofile(here .. "lib/pages.lua")
local battle_steps = dofile(here .. "lib/battle_steps.lua")
local pilot = dofile(here .. "lib/pilot.lua")
local Profile = host.type("Zarn::UserProfile")
local Fight = host.type("Zarn::FightStatusDataMgr")

-- A client held back by a loaded machine sees the room's clock run ahead and goes over to its own
-- reckoning of the room's time; it logs that, and the battle goes on.
local kClockSkew = "Room 客户端时间和服务端时间相差巨大"
expect_error(kClockSkew)
-- Two a side opens at a level a new guest does not have: this much experience gives it.
local kExperience = 2610

lossy_link{ delay = 0.15, jitter = 0.02, loss = 0.05 }
launch_game()
login()

local kPeerLogin = string.format([[
    local login = dofile(%q)
    launch_game()
    login()
    local me = host.type("Zarn::UserProfile").Inst()
    return tostring(me:id()) .. " " .. me:UserAlias()
]], here .. "lib/guest_login.lua")
local peers, ids, aliases = {}, { Profile.Inst():id() }, {}
for i = 1, 3 do
    peers[i] = spawn_client()
    peers[i]:start(kPeerLogin)
end
for i = 1, 3 do
    local id, alias = peers[i]:result(600):match("^(%d+) (.+)$")
    assert(id ~= nil, "the client " .. i .. " signed in")
    ids[#ids + 1], aliases[i] = tonumber(id), alias
end
for i, id in ipairs(ids) do
    for j = 1, i - 1 do
        assert(ids[j] ~= id, "four players, each on an account of their own")
    end
    seed_res("exp", kExperience, id)
end
-- The pilots go by names of their own, as players' do.
local kNames = { "Mara Quill", "Tomas Reyes", "Ines Varga", "Jun Okafor" }
server_call("ProfileLogic:ChangeAlias", kNames[1])
for i = 1, 3 do
    server_call_as(ids[i + 1], "ProfileLogic:ChangeAlias", kNames[i + 1])
    aliases[i] = kNames[i + 1]
end

-- The way into two a side's matching, as a player taps it: the hangar's versus button, the choice
-- page, two a side.
local kEnter = string.format("local pages = dofile(%q)\n", here .. "lib/pages.lua") .. [[
    pages.tap("Owned/Versus", "the hangar's versus button")
    wait_until(pages.up("PopPage_ChoosePvp"), 10, "the versus choice")
    pages.tap("PopPage_ChoosePvp/Frame/Panel/Body/Modes/Mode2v2", "two a side")
    wait_until(function() return visible("PopPage_Versus") end, 20, "the versus page")
]]
-- Each of the three others, signed in again with the new level, enters and flies on, the brake held,
-- until its result; it tells its side, its result and the score as it saw them.
local kPeerFly = string.format("local battle_steps = dofile(%q)\n", here .. "lib/battle_steps.lua") .. [[
    expect_error("]] .. kClockSkew .. [[")
    local Fight = host.type("Zarn::FightStatusDataMgr")
    local units, camp = battle_steps.meet("the battle of two a side")
    wait_until(function() return #units:GetAllUnits() == 4 end, 30, "four planes")
    battle_steps.drift_to_result(units, "the battle of two a side", 480)
    battle_steps.result_at_rest("the battle of two a side")
    return string.format("%d %s %d %d", camp, tostring(Fight.GameResult()), Fight.TeammateScore(),
                         Fight.OpponentScore())
]]
for i = 1, 3 do
    peers[i]:run("restart()\n" .. string.format("dofile(%q).again()\n", here .. "lib/guest_login.lua") ..
                 "return 'ok'", 400)
end
restart()
login.again()
for i = 1, 3 do
    peers[i]:start(kEnter .. kPeerFly)
end
load(kEnter)()

-- The four are matched with each other: the versus page seats a partner and two opponents, none
-- of them a computer pilot.
local versus = component("PopPage_Versus", "ZarnGUI::PopPage_Versus")
wait_until(function() return versus:MatchSuccess() end, 60, "the match")
wait_until(function() return pages.ready("PopPage_Versus") end, 10, "the matched page at rest")
shot("matched")
local seated = {}
for _, label in ipairs(texts()) do
    if label.path:find("PopPage_Versus/Frame", 1, true) and label.path:find("/Seated/Alias", 1, true) then
        seated[label.text] = true
    end
end
for i, alias in ipairs(aliases) do
    assert(seated[alias], "the versus page seats the client " .. i .. "'s pilot, " .. alias)
end

local units, camp = battle_steps.meet("the battle of two a side")
wait_until(function() return #units:GetAllUnits() == 4 end, 30, "four planes, each flown by a player")
pilot.settings.enemy_camp = camp == 1 and 2 or 1
pilot.settings.floor = 450
pilot.settings.pursuit = false
local photographed = false
battle_steps.fly_to_result(pilot, units, "the battle of two a side", 480, function(seconds)
    if not photographed and seconds > 30 and visible(battle_steps.kMissileButton) then
        shot("fight")
        photographed = true
    end
end)
if visible("PopPage_LevelUpPage") then
    dofile(here .. "lib/level_up.lua").close("level_up")
end
battle_steps.result_at_rest("the battle of two a side")
shot("result")

-- What each of the four saw.
local seen = { { camp = camp, result = tostring(Fight.GameResult()), own = Fight.TeammateScore(),
                 other = Fight.OpponentScore() } }
for i = 1, 3 do
    local c, r, own, other = peers[i]:result(600):match("^(%d+) (%S+) (%-?%d+) (%-?%d+)$")
    assert(c ~= nil, "the client " .. i .. " tells what it saw")
    seen[#seen + 1] = { camp = tonumber(c), result = r, own = tonumber(own), other = tonumber(other) }
end
local by_camp, red_score, blue_score = {}, nil, nil
for i, s in ipairs(seen) do
    print(string.format("client %d: side %d, result %s, score %d to %d", i, s.camp, s.result, s.own, s.other))
    by_camp[s.camp] = by_camp[s.camp] or {}
    table.insert(by_camp[s.camp], s)
    local red, blue = s.camp == 1 and s.own or s.other, s.camp == 1 and s.other or s.own
    red_score, blue_score = red_score or red, blue_score or blue
    assert(red == red_score and blue == blue_score,
           string.format("client %d saw %d to %d, the first %d to %d", i, red, blue, red_score, blue_score))
end
assert(#(by_camp[1] or {}) == 2 and #(by_camp[2] or {}) == 2, "two players on each side")
for c = 1, 2 do
    assert(by_camp[c][1].result == by_camp[c][2].result, "side " .. c .. "'s two players share their result")
end
assert(red_score + blue_score > 0, "planes were shot down in the battle")
if red_score ~= blue_score then
    assert(by_camp[1][1].result ~= by_camp[2][1].result, "one side won, the other lost")
end
local link = link_stats()
print(string.format("the lossy link: %d datagrams forwarded, %d dropped", link.forwarded, link.dropped))
assert(link.forwarded > 0 and link.dropped > 0, "the battle was flown over the lossy link")
for i = 1, 3 do
    peers[i]:close()
end
