-- The fight mark on the Versus button: a pilot one battle short of the level that opens two a
-- side loses a duel, and the experience it pays lifts the pilot to that level; back in the hangar
-- the Versus button is lit, and stays lit through another battle, until the player taps it. The
-- mark is not saved: a second pilot, on a second client, lit the same way, finds it dark after a
-- restart.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local guest_login = dofile(here .. "lib/guest_login.lua")
local pages = dofile(here .. "lib/pages.lua")
local store_walk = dofile(here .. "lib/store_walk.lua")
local User = host.type("Zarn::UserProfile")

-- The shared steps, run by both clients: whether the mark is lit, and a lost duel from the hangar
-- back to the main page.
local steps_lib = string.format("local pages = dofile(%q)\nlocal pilot = dofile(%q)\n", here .. "lib/pages.lua",
                                here .. "lib/pilot.lua") .. [[
    local function lit()
        local mark = component("MainPage/State/Owned/Versus", "ZarnGUI::Mark_MainFight")
        assert(mark ~= nil, "the Versus button carries the fight mark")
        return mark:IsActive()
    end
    -- Given up after a few seconds: a lost duel pays a little experience.
    local function lose_a_duel(what)
        pilot.fight(302, 1, 4, what, what:gsub(" ", "_"), "surrender")
        wait_until(pages.up("MapUIPage"), 20, what .. ": the campaign map")
        pages.tap("MapUIPage/BackButton")
        wait_until(pages.up("MainPage"), 20, what .. ": the main page")
    end
]]
local steps = load(steps_lib .. " return { lit = lit, lose_a_duel = lose_a_duel }")()

local function both_shapes(name)
    store_walk.both_shapes(name, { width = 1920, height = 1080 })
end

local Misc = host.type("Zarn::GameFuncMgr")
-- Level 4 starts at 380 experience; a lost duel pays 8.
local kShort = 372

launch_game()
guest_login()
wait_until(pages.up("MainPage"), 40, "the hangar's main page")
assert(Misc.Pvp2Limit() == 4, "two a side opens at level 4, not " .. Misc.Pvp2Limit())
assert(not steps.lit(), "a new pilot's Versus button is dark")

local peer = spawn_client()
local peer_id = peer:run(string.format([[
    local login = dofile(%q)
    launch_game()
    login()
    return tostring(host.type("Zarn::UserProfile").Inst():id())
]], here .. "lib/guest_login.lua"), 600)
seed_res("exp", kShort)
seed_res("exp", kShort, peer_id)
restart()
guest_login.again()
wait_until(pages.up("MainPage"), 40, "the main page of a level 3 pilot")
assert(User.Inst():Level() == 3, "the seeded pilot is at level 3, not " .. User.Inst():Level())
assert(not steps.lit(), "level 3 leaves the Versus button dark")

-- The second pilot: lit by its battle, dark after a restart.
peer:start(string.format("local guest_login = dofile(%q)\n", here .. "lib/guest_login.lua") .. steps_lib .. [[
    restart()
    guest_login.again()
    wait_until(pages.up("MainPage"), 40, "the second pilot's main page")
    lose_a_duel("the second pilot's duel")
    assert(host.type("Zarn::UserProfile").Inst():Level() == 4, "the second pilot reached level 4")
    local was_lit = lit()
    restart()
    guest_login.again()
    wait_until(pages.up("MainPage"), 40, "the second pilot's main page after a restart")
    shot("restarted_peer")
    return tostring(was_lit) .. " " .. tostring(lit())
]])

steps.lose_a_duel("the duel")
assert(User.Inst():Level() == 4, "the duel's experience lifts the pilot to level 4, not " .. User.Inst():Level())
wait(0.5)
assert(steps.lit(), "the level that opens two a side lights the Versus button")
both_shapes("fight_mark_lit")

-- Another battle, with no level-up in it: the mark waits for its tap.
steps.lose_a_duel("another duel")
assert(User.Inst():Level() == 4, "still level 4")
assert(steps.lit(), "the Versus button is still lit after another battle")

-- The tap that opens the versus choice puts it out, and it stays out.
pages.tap("MainPage/State/Owned/Versus")
wait_until(pages.up("PopPage_ChoosePvp"), 10, "the versus choice")
local choice = component("PopPage_ChoosePvp", "ZarnGUI::PopPage_ChoosePvp")
assert(choice:BtnSprite_2v2() == "Icon_2v2", "two a side is open at level 4")
shot("choice_open")
pages.tap("PopPage_ChoosePvp/Frame/Panel/Body/Close")
wait_until(function() return pages.ready("MainPage") and not visible("PopPage_ChoosePvp") end, 10, "the main page again")
assert(not steps.lit(), "the tap put the fight mark out")
both_shapes("fight_mark_out")
steps.lose_a_duel("a duel after the tap")
assert(not steps.lit(), "the fight mark stays out until the next level that opens a mode")

local peer_seen = peer:result(600)
assert(peer_seen == "true false", "the second pilot's mark: lit, then dark after a restart (" .. peer_seen .. ")")
