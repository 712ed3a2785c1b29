-- A seeded campaign battle against a player who gives no input at all, watched from the registry:
-- when the computer pilots first hit the player and when they shot it down, its hit points every
-- ten seconds, how many computer planes flew and how many of them died. The idle player fires
-- nothing and has no wingmen, so every computer plane that dies flew into the ground or the sea.
-- The battle ends when the player is shot down; a player still flying after `kLimit` seconds gives
-- up through the pause menu. With
-- `digest_at`, every unit's place that many seconds after the enemies came up goes into a digest,
-- which the same seed must give again, whether or not the battle is the first after launch;
-- `stop_at_digest` gives up as soon as it is taken.
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/lib/"
local pilot = dofile(here .. "pilot.lua")

-- The last defence level: its pilots are the defence's sharpest, three of them in the air at once.
local kDefence = 301
local kLevel = 4
-- An idle player is shot down well within this; one still flying after it gives up.
local kLimit = 150

local function is_plane(unit)
    local t = unit.SpecificType
    return t == 0 or t == 1 or t == 2 or t == 7
end

local function digest_of(units)
    local lines = {}
    for _, unit in ipairs(units:GetAllUnits()) do
        local p = unit:GetTransform():GetPosition()
        lines[#lines + 1] = string.format("%d:%.2f,%.2f,%.2f", unit.HashCode, p.x, p.y, p.z)
    end
    table.sort(lines)
    return table.concat(lines, ";")
end

-- Plays the last defence level (or `level`) on `terrain` (its index) with the shared random state
-- seeded.
local function run(terrain, name, seed, digest_at, stop_at_digest, level)
    local report = { planes = 0, crashes = 0, hit_at = nil, lowest = nil, killed_at = nil }
    local gave_up = false
    local last_seen = 0
    local seen = {}
    local full_hp = nil
    local told = -1
    local function watch(units, me, elapsed)
        last_seen = elapsed
        local action = pilot.component_of(me, "Zarn::PlayerPlaneAction")
        if action ~= nil then
            full_hp = full_hp or action.HP
            if report.hit_at == nil and action.HP < full_hp then
                report.hit_at = elapsed
            end
            report.lowest = math.min(report.lowest or action.HP, action.HP)
        end
        for _, unit in ipairs(units:GetAllUnits()) do
            local ok, camp = pcall(function() return unit.Camp end)
            if ok and camp == 1 and is_plane(unit) and unit.Action ~= nil then
                local key = unit.HashCode
                local alive = unit.Action:IsAlive()
                if seen[key] == nil and alive then
                    seen[key] = unit
                    report.planes = report.planes + 1
                elseif seen[key] and not alive then
                    seen[key] = false
                    report.crashes = report.crashes + 1
                end
            end
        end
        -- A plane taken out of the registry between two looks died too.
        for key, unit in pairs(seen) do
            if unit and host.isnull(unit) then
                seen[key] = false
                report.crashes = report.crashes + 1
            end
        end
        if math.floor(elapsed / 10) ~= told then
            told = math.floor(elapsed / 10)
            local _, distance = pilot.nearest_enemy(units, me)
            print(string.format("%s at %.0f s: %.0f hit points, height %.0f, nearest enemy %.0f away", name, elapsed,
                action and action.HP or -1, me:GetTransform():GetPosition().y, distance or -1))
        end
        if digest_at ~= nil and report.digest == nil and elapsed >= digest_at then
            report.digest = digest_of(units)
        end
        if stop_at_digest then
            gave_up = gave_up or report.digest ~= nil
        else
            gave_up = gave_up or elapsed > kLimit
        end
        return gave_up
    end
    pilot.settings.seed = seed
    local result = pilot.fight(kDefence, level or kLevel, terrain, "an idle player over " .. name, "idle_" .. name, "idle",
                               watch)
    -- A battle that ended before the player gave up was lost by the player's death: the level's
    -- time runs longer than the limit.
    if not gave_up and result == host.type("Zarn::GameResult").Lose then
        report.killed_at = last_seen
    end
    print(string.format("%s: hit after %s s, down to %.0f hit points, shot down %s; %d computer planes flew, %d crashed",
        name, report.hit_at and string.format("%.1f", report.hit_at) or "never", report.lowest or -1,
        report.killed_at and string.format("after %.1f s", report.killed_at) or "never", report.planes,
        report.crashes))
    return report
end

-- Plays each named terrain once and checks what every seeded battle must show: the idle player hit
-- and shot down, and fewer than one computer plane in twenty lost to the ground over them all.
-- Returns the reports by terrain name.
local function run_all(terrains, seed)
    local planes, crashes = 0, 0
    local reports = {}
    for _, entry in ipairs(terrains) do
        local report = run(entry[1], entry[2], seed)
        reports[entry[2]] = report
        assert(report.hit_at ~= nil, entry[2] .. ": the computer pilots hit the idle player")
        assert(report.killed_at ~= nil, entry[2] .. ": the computer pilots shoot the idle player down")
        planes = planes + report.planes
        crashes = crashes + report.crashes
    end
    print(string.format("%d of %d computer planes crashed", crashes, planes))
    assert(planes > 0 and crashes * 20 < planes, "fewer than 5% of the computer planes crash")
    return reports
end

return { run = run, run_all = run_all }
