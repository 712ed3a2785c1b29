-- Versus battles between two real clients. Two new guests (this walk's client and a second client
-- process) open the versus choice from the hangar; the first enters one-a-side matching, cancels
-- and tries again while the second enters too, and the two are matched with each other: the
-- versus page shows each the other's name, counts down and both join the battle room the server
-- named, through a link that holds each datagram 150 ms (with 20 ms of jitter) and loses 5%.
-- The room's referee starts the battle: each client sees the other's plane fly; this client's
-- scripted pilot hits the second's plane and shoots it down, and both see it born again; both
-- get the same result, one a win and one a loss, with opposite medal changes. Both then ask for
-- a rematch on the result page and meet again in the rematch's battle. Four a side with computer
-- pilots is versus_four.lua.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local Relay = host.type("engine::RelayClient")
local Profile = host.type("Zarn::UserProfile")

local function versus()
    return component("PopPage_Versus", "ZarnGUI::PopPage_Versus")
end

-- The hangar's entry, the choice page and one-a-side, as the player taps them.
local function enter_1v1()
    tap("Owned/Versus")
    wait_until(function() return visible("PopPage_ChoosePvp") end, 10, "the versus choice")
    wait(0.5)
    tap("PopPage_ChoosePvp/Frame/Panel/Body/Modes/Mode1v1")
    wait_until(function() return visible("PopPage_Versus") end, 20, "the versus page")
end

lossy_link{ delay = 0.15, jitter = 0.02, loss = 0.05 }
launch_game()
login()
local me = Profile.Inst():UserAlias()

local peer = spawn_client()
local peer_me = peer:run(string.format([[
    local login = dofile(%q)
    launch_game()
    login()
    return host.type("Zarn::UserProfile").Inst():UserAlias()
]], here .. "lib/guest_login.lua"), 600)
assert(peer_me ~= "" and peer_me ~= me, "the second client is another pilot: " .. peer_me)

-- The choice page: one-a-side is open to a new pilot, the two larger battles show their levels.
tap("Owned/Versus")
wait_until(function() return visible("PopPage_ChoosePvp") end, 10, "the versus choice")
wait(0.5)
shot("choose")
local choice = component("PopPage_ChoosePvp", "ZarnGUI::PopPage_ChoosePvp")
assert(choice:BtnSprite_2v2() == "Icon_2v2_gray", "two-a-side is locked for a new pilot")
assert(choice:LockedHint_4v4():find("7"), "four-a-side names its level: " .. choice:LockedHint_4v4())
tap("PopPage_ChoosePvp/Frame/Panel/Body/Modes/Mode2v2")
wait_until(function() return visible("PopPage_Lock") end, 5, "the lock page of two-a-side")
tap("PopPage_Lock/Frame/Panel/Body/Ok")
wait_until(function() return not visible("PopPage_Lock") end, 5, "the lock page closed")

-- Matching, then a change of mind: the cancel button leaves the group and the page.
tap("PopPage_ChoosePvp/Frame/Panel/Body/Modes/Mode1v1")
wait_until(function() return visible("PopPage_Versus") end, 20, "the versus page")
wait(0.5)
shot("matching")
assert(text_of("PopPage_Versus/Frame/Enemy/VersusItem_0/Card/Empty/Hint") ~= "", "the enemy seat waits")
tap("PopPage_Versus/Frame/Cancel/CancelButton")
wait_until(function() return not visible("PopPage_Versus") end, 10, "the versus page closed by its cancel")

-- Both try: the second client enters while this one does.
peer:start([[
    tap("Owned/Versus")
    wait_until(function() return visible("PopPage_ChoosePvp") end, 10, "the versus choice")
    wait(0.5)
    tap("PopPage_ChoosePvp/Frame/Panel/Body/Modes/Mode1v1")
    wait_until(function() return visible("PopPage_Versus") end, 20, "the versus page")
    local enemy = "PopPage_Versus/Frame/Enemy/VersusItem_0/Card/Seated/Alias"
    wait_until(function() return visible(enemy) and text_of(enemy) ~= "" end, 60, "the opponent's card")
    local seen = text_of(enemy)
    local Relay = host.type("engine::RelayClient")
    wait_until(function() return Relay.InRoom() end, 60, "the battle room")
    return seen
]])
enter_1v1()
wait_until(function() return versus():MatchSuccess() end, 60, "the match")
shot("matched")
assert(text_of("PopPage_Versus/Frame/Enemy/VersusItem_0/Card/Seated/Alias") == peer_me,
       "this client meets the second: " .. text_of("PopPage_Versus/Frame/Enemy/VersusItem_0/Card/Seated/Alias"))
wait_until(function() return Relay.InRoom() end, 60, "the battle room")
-- The countdown runs while the room is joined; the battle loads once it is over.
local countdown = "PopPage_Versus/Frame/Countdown"
wait_until(function() return visible(countdown) and text_of(countdown) ~= "" end, 10, "the countdown")
shot("countdown")
local seen = peer:result(120)
local link = link_stats()
assert(link.forwarded > 0, "the battle room is reached through the lossy link")
assert(seen == me, "the second client meets this one: " .. seen)

-- The battle. Both clients load it from the room's start-load; each sees two planes, its own and
-- the other's, and the other's moves as its client reports it. This client's pilot goes for the
-- other plane with the player's keys while the second client flies on without input.
local in_battle_lib = [[
    local Scenes = host.type("engine::SceneManager")
    local function in_battle()
        return Scenes.GetSceneByName("Level4"):IsLoaded() and not Scenes.GetSceneByName("Level3"):IsLoaded()
    end
    local function registry()
        return component("/Level4/BattlefieldUnitsMgr", "Zarn::BattlefieldUnitsMgr")
    end
    -- The other client's plane on this one, by camp.
    local function other_plane(units, my_camp)
        for _, unit in ipairs(units:GetAllUnits()) do
            local ok, camp = pcall(function() return unit.Camp end)
            if ok and camp ~= my_camp then
                return unit
            end
        end
    end
    local function position(unit)
        local p = unit:GetTransform():GetPosition()
        return { x = p.x, y = p.y, z = p.z }
    end
    local function moved(a, b)
        return math.sqrt((a.x - b.x) ^ 2 + (a.y - b.y) ^ 2 + (a.z - b.z) ^ 2)
    end
    -- Waits for the battle scene and both planes, then for the other plane to cover ground.
    local function meet(what)
        wait_until(in_battle, 90, what .. ": the battle scene")
        wait_until(function() return registry() ~= nil and registry():Player() ~= nil end, 30, what .. ": the own plane")
        local units = registry()
        local me = units:Player()
        local my_camp = units.PlayerUnitManager.Camp
        wait_until(function() return other_plane(units, my_camp) ~= nil end, 30, what .. ": the other plane")
        wait_until(function() return visible("HUDPage/Right/PosAdapter/Container/FireBtns/MissileBtn") end, 30,
                   what .. ": the HUD")
        -- The other client's plane moves as that client flies it, once its own scene is there.
        local from = position(other_plane(units, my_camp))
        local distance = 0
        wait_until(function()
            distance = moved(from, position(other_plane(units, my_camp)))
            return distance > 300
        end, 30, what .. ": the other plane flies")
        return units, my_camp, distance
    end
]]
local battle = load(in_battle_lib .. " return { meet = meet, other_plane = other_plane, registry = registry, in_battle = in_battle }")()

local Fight = host.type("Zarn::FightStatusDataMgr")
local pilot = dofile(here .. "lib/pilot.lua")
local kMissileButton = "HUDPage/Right/PosAdapter/Container/FireBtns/MissileBtn"
local units
-- One pilot step; the battle may end in the middle of one, and its HUD go with the fire buttons.
local function fly(me)
    local ok, reason = pcall(pilot.step, units, me)
    if not ok and visible(kMissileButton) then
        error(reason, 0)
    end
end

-- The second client flies without input, counting the times its plane is lost and born again, until
-- its result page; it reports what it saw.
peer:start(in_battle_lib .. [[
    local units, my_camp, distance = meet("the second client")
    shot("fight_peer")
    local deaths, births, alive = 0, 0, true
    while not visible("PopPage_GameOverVersus") do
        local me = units.PlayerUnitManager
        local flying = me ~= nil and not host.isnull(me) and me.Action ~= nil and me.Action:IsAlive()
        if alive and not flying then
            deaths = deaths + 1
        elseif flying and not alive then
            births = births + 1
        end
        alive = flying
        wait(0.1)
    end
    wait(2)
    shot("result_peer")
    local Fight = host.type("Zarn::FightStatusDataMgr")
    return string.format("%d %d %s %d", deaths, births, tostring(Fight.GameResult()), Fight.RewardMedal())
]])

local my_camp
units, my_camp = battle.meet("this client")
pilot.settings.enemy_camp = my_camp == 1 and 2 or 1
pilot.settings.floor = 1100
local enemy = battle.other_plane(units, my_camp)
local full_hp = enemy.Action.HP
local hit, kills, revived, was_alive = false, 0, 0, true
local started = game_time()
local shot_taken = false
while not visible("PopPage_GameOverVersus") do
    assert(game_time() - started < 400, "the versus battle ends")
    local me = units:Player()
    if me == nil or host.isnull(me) or not visible(kMissileButton) then
        -- Shot down, or the battle is over and its HUD gone.
        pilot.release_all()
        wait(0.1)
    else
        fly(me)
    end
    local alive = enemy.Action ~= nil and enemy.Action:IsAlive()
    hit = hit or (alive and enemy.Action.HP < full_hp)
    if was_alive and not alive then
        kills = kills + 1
    elseif alive and not was_alive then
        revived = revived + 1
    end
    was_alive = alive
    local t = game_time() - started
    if math.floor(t / 20) ~= math.floor((t - 0.05) / 20) and alive and me ~= nil and not host.isnull(me) then
        local p, q = me:GetTransform():GetPosition(), enemy:GetTransform():GetPosition()
        print(string.format("at %.0f s: the other plane %.0f away with %.0f of %.0f hit points; %d kills",
            t, math.sqrt((p.x - q.x) ^ 2 + (p.y - q.y) ^ 2 + (p.z - q.z) ^ 2), enemy.Action.HP, full_hp, kills))
    end
    if hit and not shot_taken then
        shot("fight")
        shot_taken = true
    end
end
pilot.release_all()
wait(2)
shot("result")
assert(hit, "this client's fire hits the other plane")
assert(kills >= 1 and revived >= 1, string.format("the other plane is shot down (%d) and born again (%d)", kills, revived))
local result, medal = Fight.GameResult(), Fight.RewardMedal()
local peer_seen = peer:result(120)
local deaths, births, peer_result, peer_medal = peer_seen:match("(%d+) (%d+) (%S+) (%-?%d+)")
print("this client: result " .. tostring(result) .. ", medals " .. medal .. "; the second: " .. peer_seen)
assert(tonumber(deaths) >= 1 and tonumber(births) >= 1, "the second client sees its plane lost and born again: " .. peer_seen)
assert(peer_result ~= tostring(result), "one client won, the other lost")
assert(tonumber(peer_medal) == -medal and medal ~= 0, "opposite medal changes: " .. medal .. " and " .. peer_medal)

-- The rematch: both ask on the result page; each leaves the room for the rematch group, which
-- matchmaking puts into a battle room of its own, and the battle loads again with the same two.
peer:start(in_battle_lib .. [[
    wait_until(function() return visible("Rematch/Offer/RematchButton") end, 20, "the rematch offer")
    tap("Rematch/Offer/RematchButton")
    wait_until(function() return not in_battle() end, 60, "the second client's rematch loads")
    meet("the second client's rematch")
    shot("rematch_peer")
    return "ok"
]])
wait_until(function() return visible("Rematch/Offer/RematchButton") end, 20, "the rematch offer")
shot("rematch_offer")
tap("Rematch/Offer/RematchButton")
wait_until(function() return not battle.in_battle() end, 60, "the rematch loads")
battle.meet("this client's rematch")
shot("rematch")
assert(peer:result(120) == "ok", "the second client is in the rematch")
peer:close()
