-- The game's main script: the script functions the game calls, the per-frame hooks, and the
-- patches that installed content brings. It runs again after every content update.

-- The battle's rules: CalcBattleResult, the result of a battle from its status as JSON text, and
-- GetEnterAnimIdx, the entry animation of a battle by game mode.
require('BattleResult')

-- The flight parameters stay as the flight controller set them.
function RefreshFlyParamWithFormula(playcontrol, flyControl, agility)
end

-- The login scene runs Level1.HotfixCheck to prove that patching works; the patch does nothing.
local ok, level1 = pcall(host.type, "Zarn::Level1")
if ok and level1 ~= nil then
    host.patch(level1, "HotfixCheck", function(self) end)
end
