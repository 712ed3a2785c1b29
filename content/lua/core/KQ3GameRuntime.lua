-- The game's main script: the script functions the game calls, the per-frame hooks, and the
-- patches that installed content brings. It runs again after every content update.

-- The entry animation of a battle: the first one, whatever the mode.
function GetEnterAnimIdx(gameMode, totalAnimCnt)
    return 0
end

-- The flight parameters stay as the flight controller set them.
function RefreshFlyParamWithFormula(playcontrol, flyControl, agility)
end

-- PENDING(battle/field): CalcBattleResult(jsonRawData), the battle result from the battle status as JSON text

-- The login scene runs Level1.HotfixCheck to prove that patching works; the patch does nothing.
local ok, level1 = pcall(host.type, "Zarn::Level1")
if ok and level1 ~= nil then
    host.patch(level1, "HotfixCheck", function(self) end)
end
