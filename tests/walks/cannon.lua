-- The player's cannon as a player aims it: the duel's enemy is held on the reticle's line ahead of
-- the player's plane, at 300 m and at 600 m, while the cannon key is held for a second; the shells
-- go where the reticle shows and the enemy loses hit points at both ranges.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pilot = dofile(here .. "lib/pilot.lua")
local Battle = host.type("Zarn::CampaignBattle")

launch_game()
login()
host.type("engine::Random").Shared():InitState(7)
assert(Battle.Start(302, 1, 1), "the first duel starts")
wait_until(function() return pilot.loaded("Level4") and not pilot.loaded("Level3") end, 30, "the battle scene")
local units = component("/Level4/BattlefieldUnitsMgr", "Zarn::BattlefieldUnitsMgr")
wait_until(function() return units:Player() ~= nil end, 15, "the player's plane")
wait_until(function() return units:EnemyUnitCount() > 0 end, 20, "the enemy")
wait_until(function() return visible("HUDPage/Right/PosAdapter/Container/FireBtns/CannonBtn") end, 10, "the HUD")
wait(2)
local me = units:Player()
local plane = pilot.component_of(me, "Zarn::PlayerPlaneAction")
local enemy = pilot.nearest_enemy(units, me)
assert(enemy ~= nil, "the duel has an enemy")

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
