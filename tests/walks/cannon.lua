-- The player's cannon as a player aims it: the duel's enemy is held on the reticle's line ahead of
-- the player's plane, at 300 m and at 600 m, while the cannon key is held for a second; the shells
-- go where the reticle shows and the enemy loses hit points at both ranges.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pilot = dofile(here .. "lib/pilot.lua")

launch_game()
login()
local _, me, plane, enemy = pilot.first_duel("CannonBtn")

-- The reticle stands on the plane's aim point, 25 m up at 1000 m ahead; a target on that line
-- at any range sits under the reticle.
local function hold_on_reticle(range)
    local t = me:GetTransform()
    enemy:GetTransform():SetPosition(t:TransformPoint({ x = 0, y = 25 * range / 1000, z = range }))
    enemy:GetTransform():SetRotation(t:GetRotation())
end

local damage = plane.CannonProperty.Damage
for _, range in ipairs({ 300, 600 }) do
    local hp = enemy.Action.HP
    key_down("J")
    for i = 1, 20 do
        hold_on_reticle(range)
        wait(0.05)
        if range == 300 and i == 10 then shot("cannon_on_reticle") end
    end
    key_up("J")
    -- The last shells are still on their way.
    for _ = 1, 20 do
        hold_on_reticle(range)
        wait(0.05)
    end
    local lost = hp - enemy.Action.HP
    print(string.format("a second's burst at %d m on the reticle: %.0f hit points, about %.0f hits", range, lost,
                        lost / damage))
    assert(lost > 0, string.format("a second's burst at %d m on the reticle does no damage", range))
end
