-- The champions cup's calendar and draw. Its seasons last two weeks from a Monday; the group
-- stage begins on the eighth day, its first battle at 08:00, rounds twenty minutes apart. The server
-- draws a round between two of the league's pilots with a 32-bit Mersenne twister seeded with the
-- round's battle id: the attacker takes the round when the draw's second word is below 2^31. A walk
-- stakes on the side that will take a series with it.
local draw = {}

local kDay = 86400
draw.kSeasonDays = 14
draw.kFirstSeasonStart = 1704067200 -- the league's first season, a Monday
draw.kGroupStartDay = 7
draw.kFirstBattle = 8 * 3600
draw.kRoundGap = 20 * 60
draw.kSeriesPerSeason = 100
-- The finals end on the season's fourteenth day.
draw.kFinalsEnd = 13 * kDay

-- The season running at `now`: its number and its start.
function draw.season_at(now)
    local length = draw.kSeasonDays * kDay
    local season = (now - draw.kFirstSeasonStart) // length + 1
    return season, draw.kFirstSeasonStart + (season - 1) * length
end

-- The next group stage's first morning, an hour before its first battle, after `now`: gives the
-- season's number, its start and that morning.
function draw.next_group_morning(now)
    local season, start = draw.season_at(now)
    local morning = start + draw.kGroupStartDay * kDay + draw.kFirstBattle - 3600
    if morning <= now then
        season = season + 1
        start = start + draw.kSeasonDays * kDay
        morning = morning + draw.kSeasonDays * kDay
    end
    return season, start, morning
end

-- The battle id of a series' last round.
function draw.last_round(season, series_no)
    return (season * draw.kSeriesPerSeason + series_no) * 3 + 3
end

local function twister(seed)
    local mt, index = {}, 624
    mt[0] = seed & 0xffffffff
    for i = 1, 623 do mt[i] = (1812433253 * (mt[i - 1] ~ (mt[i - 1] >> 30)) + i) & 0xffffffff end
    return function()
        if index >= 624 then
            for i = 0, 623 do
                local y = (mt[i] & 0x80000000) | (mt[(i + 1) % 624] & 0x7fffffff)
                local v = mt[(i + 397) % 624] ~ (y >> 1)
                if y & 1 == 1 then v = v ~ 0x9908b0df end
                mt[i] = v
            end
            index = 0
        end
        local y = mt[index]
        index = index + 1
        y = y ~ (y >> 11)
        y = y ~ ((y << 7) & 0x9d2c5680)
        y = y ~ ((y << 15) & 0xefc60000)
        y = y ~ (y >> 18)
        return y & 0xffffffff
    end
end
function draw.attacker_takes(battle_id)
    local draw = twister(battle_id)
    draw()
    return draw() < 0x80000000
end

-- Whether the attacker takes the series of three rounds whose last round is `last_battle`.
function draw.attacker_takes_series(last_battle)
    local wins = 0
    for battle = last_battle - 2, last_battle do
        if draw.attacker_takes(battle) then wins = wins + 1 end
    end
    return wins >= 2
end

return draw
