-- The reward rules of offline battles. The game calls CalcBattleResult with the battle status it
-- wrote at the end of a battle and the reward rules of its tables, and shows what comes back; the
-- game server runs this same file on the status the game posts, with the rules of its own copy of
-- the tables, and pays that. Both sides therefore agree on every reward, and the HUD's kill gold,
-- read from the same rows, adds up to what the battle pays.
--
-- The status (JSON text): GameMode (its name), MissionID (the level), Events (records of "e" code,
-- "t" second, "m" value), Players["1"] (the player's record), Seed, Terrain, Offline.
-- The rules (JSON text): "kill" (event code → AI id or unit level → the table gold of one kill),
-- "rScale" (the level's reward scale) and "rwd" (the level's reward, resource → amount); a level
-- without a record has neither of the last two.
-- The result (JSON text): gold (all the battle pays, the bonus included), vicGold (the bonus's
-- share of it), diamond (the diamonds of the level's reward, when won), exp, "#Win" (1 won, -1
-- lost, 0 drawn), "#KillPlaneCnt", "#Wave" and ResType; a duel adds its score, "#TeammateScore"
-- (enemy planes downed) and "#OpponentScore" (the player's planes lost, "_dc" of the player's
-- record).
--
-- An online versus battle's status (a territory battle's too, GameMode "Territory") comes from
-- the battle room, one text for each player: its
-- Players are keyed by the units' hash codes, each with its camp "c", kills "k" and deaths "d";
-- "Self" names the receiver's key, "Winner" the winning camp (0 for a draw), "RedScore" and
-- "BlueScore" the camps' scores, and "FB" is 1 in a friendly battle; a player's "g" is the size of
-- the group it came in. The room pays what this file computes for each player, and the player's
-- game shows the same, with "#Medal", "#TeammateScore" and "#OpponentScore" besides, and "en" 1
-- for a pilot who fought in a group of more than one. A territory battle's status also names its
-- "Territory" (the region), "Bidder" (the attacking team) and "Owner" (the holder, 0 for the
-- guard), which its result repeats as "#territory", "#bidder" and "#owner" with the player's camp
-- as "#playerCamp" (2 defends). Its rules are fixed below; the tables play no part.
--
-- A score challenge of the limited-time activity (GameMode "CLG_SC") comes from its room as a
-- versus battle does and pays as one, but moves no medals: its wins count for the activity's run.
--
-- An officer's battle (GameMode "ColSato" or "LtGenVictor") comes from its room in the same form,
-- with "Wave", the waves shot down: it pays nothing itself (a won one clears the run's stage on
-- the map), and its result repeats the waves as "#Wave".
--
-- A territory battle the server settled without a fight (a side sent nobody) comes as its data
-- map: "Battle" holds "Territory" (the region), "IsWin" and "IsAttacker". Nothing was flown, so it
-- pays nothing here; the region, the score and the chest are the server's to give.

-- Event codes of the battle log.
local UNIT_DESTROY_AI_PLANE = 1
local UNIT_DESTROY_RADAR = 2
local UNIT_DESTROY_BALLOON = 3
local UNIT_DESTROY_AA_GUN = 4
local UNIT_DESTROY_AA_MISSILE = 5
local UNIT_DESTROY_PILOTLESS = 6
local PASS_WAVE = 30
local MISSION_RESULT = 50

-- The kill events; each pays floor(reward scale × the table gold of its kind and AI id or level).
local KILL_EVENTS = {
    [UNIT_DESTROY_AI_PLANE] = true, [UNIT_DESTROY_RADAR] = true, [UNIT_DESTROY_BALLOON] = true,
    [UNIT_DESTROY_AA_GUN] = true, [UNIT_DESTROY_AA_MISSILE] = true, [UNIT_DESTROY_PILOTLESS] = true,
}

-- A won level pays its reward and experience that grows with the level; a lost one pays a little
-- experience for trying. Kill gold is paid either way.
local WIN_EXP_BASE = 30
local WIN_EXP_PER_LEVEL = 6
local LOSE_EXP = 8
-- No battle pays more kill gold than this, whatever its log says.
local MAX_KILL_GOLD = 5000

local CAMPAIGN_MODES = {
    Map_Defence = true, Map_Duel = true, Map_Survival = true, Map_Blitz = true, Map_Spy = true,
    Map_Sweep = true, Map_Pilotless = true, Map_AirRaid = true, Map_Boss = true,
}

local VERSUS_MODES = { PVP_1v1 = true, PVP_2v2 = true, PVP_4v4 = true, Territory = true,
    League_Qualifying = true, League_Group = true, League_Final = true }
local OFFICER_MODES = { ColSato = true, LtGenVictor = true }
local CHALLENGE_MODES = { CLG_SC = true }
-- The champions cup counts its own score for a battle, and moves no medals.
local CUP_MODES = { League_Qualifying = true, League_Group = true, League_Final = true }

-- A versus battle pays for each kill and for the win; medals go up by as much for a win as they
-- go down for a loss, so two opponents' changes are opposite.
local VERSUS_KILL_GOLD = 20
local VERSUS_WIN_GOLD = 120
local VERSUS_LOSE_GOLD = 30
local VERSUS_WIN_EXP = 40
local VERSUS_LOSE_EXP = 15
local VERSUS_DRAW_EXP = 25
local VERSUS_MEDAL = 20
-- The camps of a versus battle; any camp but blue reads the red score first, as the HUD does.
local CAMP_BLUE = 2

-- A small JSON reader and writer, enough for the status and the result.
local json = {}

local function skip(text, i)
    return text:find("[^ \t\r\n]", i) or #text + 1
end

local read_value

local function read_string(text, i)
    local out, j = {}, i + 1
    while true do
        local c = text:sub(j, j)
        if c == "" then error("unterminated text") end
        if c == '"' then return table.concat(out), j + 1 end
        if c == "\\" then
            local e = text:sub(j + 1, j + 1)
            local map = { b = "\b", f = "\f", n = "\n", r = "\r", t = "\t", ['"'] = '"', ["\\"] = "\\", ["/"] = "/" }
            if e == "u" then
                local code = tonumber(text:sub(j + 2, j + 5), 16)
                out[#out + 1] = utf8.char(code)
                j = j + 6
            else
                out[#out + 1] = map[e] or e
                j = j + 2
            end
        else
            out[#out + 1] = c
            j = j + 1
        end
    end
end

read_value = function(text, i)
    i = skip(text, i)
    local c = text:sub(i, i)
    if c == "{" then
        local object = {}
        i = skip(text, i + 1)
        if text:sub(i, i) == "}" then return object, i + 1 end
        while true do
            local key
            key, i = read_string(text, skip(text, i))
            i = skip(text, i)
            if text:sub(i, i) ~= ":" then error("':' expected") end
            object[key], i = read_value(text, i + 1)
            i = skip(text, i)
            local d = text:sub(i, i)
            if d == "}" then return object, i + 1 end
            if d ~= "," then error("',' expected") end
            i = i + 1
        end
    elseif c == "[" then
        local list = {}
        i = skip(text, i + 1)
        if text:sub(i, i) == "]" then return list, i + 1 end
        while true do
            list[#list + 1], i = read_value(text, i)
            i = skip(text, i)
            local d = text:sub(i, i)
            if d == "]" then return list, i + 1 end
            if d ~= "," then error("',' expected") end
            i = i + 1
        end
    elseif c == '"' then
        return read_string(text, i)
    elseif text:sub(i, i + 3) == "true" then
        return true, i + 4
    elseif text:sub(i, i + 4) == "false" then
        return false, i + 5
    elseif text:sub(i, i + 3) == "null" then
        return nil, i + 4
    else
        local number = text:match("^-?%d+%.?%d*[eE]?[-+]?%d*", i)
        if not number or number == "" then error("a value expected at " .. i) end
        return tonumber(number), i + #number
    end
end

function json.decode(text)
    local value = read_value(text, 1)
    return value
end

function json.encode(object)
    local keys = {}
    for key in pairs(object) do keys[#keys + 1] = key end
    table.sort(keys)
    local parts = {}
    for _, key in ipairs(keys) do
        local value = object[key]
        local written
        if type(value) == "string" then
            written = string.format("%q", value)
        elseif math.type(value) == "integer" then
            written = tostring(value)
        else
            written = string.format("%.17g", value)
        end
        parts[#parts + 1] = string.format("%q:%s", key, written)
    end
    return "{" .. table.concat(parts, ",") .. "}"
end

local function integer(value)
    if type(value) ~= "number" then return 0 end
    return math.tointeger(value) or math.floor(value)
end

local function versus_result(status)
    local players = status.Players
    if type(players) ~= "table" then error("the battle status has no players") end
    local me = players[tostring(status.Self)]
    if type(me) ~= "table" then error("the battle status does not name its player") end
    local camp, winner = integer(me.c), integer(status.Winner)
    local kills = math.max(integer(me.k), 0)
    -- The score is the room's: a plane lost to the ground counts for the other side as much as one
    -- shot down, so it is more than the kills. A status without it adds up the kills.
    local teammates, opponents = 0, 0
    if status.RedScore ~= nil and status.BlueScore ~= nil then
        local red, blue = math.max(integer(status.RedScore), 0), math.max(integer(status.BlueScore), 0)
        if camp == CAMP_BLUE then
            teammates, opponents = blue, red
        else
            teammates, opponents = red, blue
        end
    else
        for _, player in pairs(players) do
            if type(player) == "table" then
                if integer(player.c) == camp then
                    teammates = teammates + math.max(integer(player.k), 0)
                else
                    opponents = opponents + math.max(integer(player.k), 0)
                end
            end
        end
    end
    local win = 0
    if winner ~= 0 then win = (winner == camp) and 1 or -1 end
    local result = {
        gold = math.min(kills * VERSUS_KILL_GOLD, MAX_KILL_GOLD), vicGold = 0, exp = VERSUS_DRAW_EXP,
        ["#Win"] = win, ["#KillPlaneCnt"] = kills, ["#Wave"] = 0, ["#Medal"] = 0,
        ["#TeammateScore"] = teammates, ["#OpponentScore"] = opponents,
        en = integer(me.g) > 1 and 1 or 0,
    }
    if win == 1 then
        result.vicGold, result.exp = VERSUS_WIN_GOLD, VERSUS_WIN_EXP
    elseif win == -1 then
        result.vicGold, result.exp = VERSUS_LOSE_GOLD, VERSUS_LOSE_EXP
    end
    -- A territory battle tells the hangar what it was fought for and by whom, so that the world map
    -- can play the region's change of hands.
    if integer(status.Territory) > 0 then
        result["#territory"], result["#playerCamp"] = integer(status.Territory), camp
        result["#bidder"], result["#owner"] = integer(status.Bidder), integer(status.Owner)
    end
    -- A champions cup battle shows the points the server counted for it on the ladder.
    if CUP_MODES[status.GameMode] then
        result["#ChampionsLeagueScore"] = math.max(integer(status.ChampionsLeagueScore), 0)
        if integer(status.ChampionsLeagueBattleId) > 0 then
            result.ChampionsLeagueBattleId = integer(status.ChampionsLeagueBattleId)
        end
    end
    -- A friendly battle, and a champions cup battle, pays its win or its loss, but neither kill
    -- gold nor medals.
    if integer(status.FB) == 1 or CUP_MODES[status.GameMode] then
        result.gold = result.vicGold
    elseif CHALLENGE_MODES[status.GameMode] then
        result.gold = result.gold + result.vicGold
    else
        result.gold = result.gold + result.vicGold
        result["#Medal"] = win * VERSUS_MEDAL
    end
    return json.encode(result)
end

-- An officer's battle pays on the map: a won one clears the run's stage, whose reward the pilot
-- takes there. The battle itself pays nothing.
local function officer_result(status)
    local players = status.Players
    if type(players) ~= "table" then error("the battle status has no players") end
    local me = players[tostring(status.Self)]
    if type(me) ~= "table" then error("the battle status does not name its player") end
    local camp, winner = integer(me.c), integer(status.Winner)
    local win = (winner ~= 0 and winner == camp) and 1 or -1
    return json.encode({ gold = 0, vicGold = 0, exp = 0, ["#Win"] = win, ["#KillPlaneCnt"] = math.max(integer(me.k), 0),
        ["#Wave"] = math.max(integer(status.Wave), 0) })
end

local function number(value)
    if type(value) == "number" then return value end
    return tonumber(value) or 0
end

local function quick_finish_result(battle)
    local win = battle.IsWin == true and 1 or -1
    return json.encode({ gold = 0, vicGold = 0, exp = 0, ["#Win"] = win, ["#Territory"] = integer(battle.Territory),
        ResType = "Territory" })
end

function CalcBattleResult(statusText, rulesText)
    local status = json.decode(statusText)
    if type(status) ~= "table" or #status > 0 then error("the battle status is not an object") end
    if type(status.Battle) == "table" and status.Battle.Territory ~= nil then return quick_finish_result(status.Battle) end
    if (VERSUS_MODES[status.GameMode] or CHALLENGE_MODES[status.GameMode]) and integer(status.Offline) ~= 1 then
        return versus_result(status)
    end
    if OFFICER_MODES[status.GameMode] and integer(status.Offline) ~= 1 then return officer_result(status) end
    local level = math.max(integer(status.MissionID), 0)
    local rules = type(rulesText) == "string" and json.decode(rulesText) or nil
    if type(rules) ~= "table" or type(rules.kill) ~= "table" then error("no reward rules") end
    local scale = math.max(number(rules.rScale or 1), 0)
    local reward = type(rules.rwd) == "table" and rules.rwd or {}

    local win, killGold, kills, planesDowned, waves = 0, 0, 0, 0, 0
    for _, event in ipairs(status.Events or {}) do
        local code, value = integer(event.e), integer(event.m)
        if KILL_EVENTS[code] then
            local gold = type(rules.kill[tostring(code)]) == "table" and rules.kill[tostring(code)][tostring(value)]
            killGold = killGold + math.floor(scale * math.max(integer(gold), 0))
            if code == UNIT_DESTROY_AI_PLANE or code == UNIT_DESTROY_PILOTLESS then kills = kills + 1 end
            if code == UNIT_DESTROY_AI_PLANE then planesDowned = planesDowned + 1 end
        elseif code == PASS_WAVE then
            waves = math.max(waves, value)
        elseif code == MISSION_RESULT then
            win = value > 0 and 1 or (value < 0 and -1 or 0)
        end
    end
    killGold = math.min(killGold, MAX_KILL_GOLD)

    local result = { gold = killGold, vicGold = 0, exp = 0, ["#Win"] = win, ["#KillPlaneCnt"] = kills, ["#Wave"] = waves }
    if win == 1 then
        result.vicGold = math.max(integer(reward.gold), 0)
        local diamonds = math.max(integer(reward.diamond), 0)
        if diamonds > 0 then result.diamond = diamonds end
        result.exp = WIN_EXP_BASE + WIN_EXP_PER_LEVEL * level
    elseif win == -1 then
        result.exp = LOSE_EXP
    end
    result.gold = killGold + result.vicGold
    if CAMPAIGN_MODES[status.GameMode] then
        result.ResType = "Map"
    end
    if status.GameMode == "Map_Duel" then
        local players = type(status.Players) == "table" and status.Players or {}
        local me = type(players["1"]) == "table" and players["1"] or {}
        result["#TeammateScore"] = planesDowned
        result["#OpponentScore"] = math.max(integer(me._dc), 0)
    end
    return json.encode(result)
end

-- The entry animation's clip for a game mode: campaign battles dive in, the others climb in.
function GetEnterAnimIdx(gameMode, clipCount)
    if clipCount <= 1 then return 0 end
    if gameMode >= 301 and gameMode <= 309 then return 0 end
    return 1
end
