-- The battle records of a plane that a walk builds by hand: its plane, cannon and missile
-- records, each with a test plane's values unless the walk names others. A value whose record
-- sets it through a method (the weapon id, a distance) is given by that method's name without
-- "Set". Returns the three records.
local here_lib = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/lib/"
-- Every picture a walk that loads this takes is checked for overlaps (page_check.lua).
dofile(here_lib .. "screen.lua")
local defaults = {
    plane = { OriginalHP = 1000, MaxEnergy = 100, EnergyAddPerSec = 8, NormalSpeed = 200, MaxSpeed = 320,
              MinSpeed = 120, RotateSpeed = 45, Acceleration = 1 },
    cannon = { WeaponId = 7, Distance = 1500, Damage = 10, ColliderSize = 2, Speed = 1500, Count = 2000,
               HotTime = 3, ColdTime = 2, SparkInterval = 0.1 },
    missile = { WeaponId = 1, Count = 10, ReloadTime = 5 },
}
local setters = { WeaponId = true, Distance = true, LockDistance = true }

local function fill(record, base, values)
    for _, source in ipairs({ base, values or {} }) do
        for name, value in pairs(source) do
            if setters[name] then
                record["Set" .. name](record, value)
            else
                record[name] = value
            end
        end
    end
    return record
end

return function(plane, cannon, missile)
    return fill(host.new("Zarn::PlaneProperty"), defaults.plane, plane),
        fill(host.new("Zarn::CannonProperty"), defaults.cannon, cannon),
        fill(host.new("Zarn::MissileProperty"), defaults.missile, missile)
end
