-- The game's main script: the script functions the game calls, the per-frame hooks, and the
-- patches that installed content brings. It runs again after every content update.

local json = require("rapidjson")

-- The entry animation of a battle: the first one, whatever the mode.
function GetEnterAnimIdx(gameMode, totalAnimCnt)
    return 0
end

-- The flight parameters stay as the flight controller set them.
function RefreshFlyParamWithFormula(playcontrol, flyControl, agility)
end

-- The battle result: the battle data as it came, with its score.
function CalcBattleResult(jsonRawData)
    local data = json.decode(jsonRawData)
    local result = { Score = 0 }
    if type(data) == "table" and type(data.Score) == "number" then
        result.Score = data.Score
    end
    return json.encode(result)
end

-- The login scene runs Level1.HotfixCheck to prove that patching works; the patch does nothing.
local ok, level1 = pcall(host.type, "Zarn::Level1")
if ok and level1 ~= nil then
    host.patch(level1, "HotfixCheck", function(self) end)
end
