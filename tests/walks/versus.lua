-- Versus battles between two real clients. Two new guests (this walk's client and a second client
-- process) open the versus choice from the hangar; the first enters one-a-side matching, cancels
-- and tries again while the second enters too, and the two are matched with each other: the
-- versus page shows each the other's name, counts down and both join the battle room the server
-- named, through a link that holds each datagram 150 ms (with 20 ms of jitter) and loses 5%.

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
local seen = peer:result(120)
local link = link_stats()
assert(link.forwarded > 0, "the battle room is reached through the lossy link")
assert(seen == me, "the second client meets this one: " .. seen)
wait_until(function() return text_of("PopPage_Versus/Frame/Countdown") ~= "" end, 10, "the countdown")
shot("countdown")
-- PENDING(battle/net): the battle itself (see each other fly, hit, kill and revive, the same result with opposite
-- medal changes, the rematch) plays once the server's room plugin starts the room's battle.
peer:close()

-- PENDING(battle/net): four a side alone, with computer pilots in the empty seats, played to its end
-- once the client flies the battle that the server's referee starts (the room is joined today, and
-- the client then raises events outside it).
