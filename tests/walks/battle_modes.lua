-- Campaign battles from the hangar, the defence, the duel and survival: a new guest starts the
-- first level of each as the campaign map starts it, and the scripted pilot of lib/pilot.lua flies
-- it with the player's own keys only (the stick keys, boost, brake, the cannon and missile buttons'
-- keys) until the mission is won. Each battle ends on the campaign's result page, and the reward
-- reaches the player's balance from the server. A pilot who dives into the sea or the ground crashes
-- and loses a blitz, unpaid.
-- Each terrain is photographed mid-fight; battle_modes2.lua and battle_modes3.lua play the others.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
-- The game's own texts, so that the walk reads the same in every language.
local Text = host.type("Zarn::LanguageManager").GetValue
local login = dofile(here .. "lib/guest_login.lua")
local pilot = dofile(here .. "lib/pilot.lua")

local GameResult = host.type("Zarn::GameResult")

launch_game()
login()

pilot.win(301, 0, "the first defence level", "defence_HL")
pilot.win(302, 1, "the first duel", "duel_HG")
-- Survival's first level: three waves of grade-1 planes, each after the last is down, over HM's
-- peaks.
pilot.win(303, 2, "the first survival level", "survival_HM")

-- A pilot who dives into the sea, or into the ground, crashes there and loses the blitz without pay;
-- the result says the plane crashed, on a line of its own centred under the outcome and clear of
-- the rewards below. A battle lost otherwise names no cause.
pilot.settings.on_result = function(what)
    local body = "PopPage_GameOverMap/Frame/Panel/Body/"
    assert(text_of(body .. "Result/Cause") == Text("ResultCrashed"), what .. ": the result says the plane crashed")
    local boxes = {}
    for _, t in ipairs(texts()) do
        for _, name in ipairs({ "Result/Text", "Result/Cause" }) do
            if t.path:sub(-#name) == name then boxes[name] = t end
        end
    end
    local outcome, cause = boxes["Result/Text"], boxes["Result/Cause"]
    assert(outcome ~= nil and cause ~= nil, what .. ": the outcome and its cause are drawn")
    local middle = function(b) return (b.left + b.right) / 2 end
    -- Within a few pixels: a full-width stop at the end of a Chinese cause is half blank.
    assert(math.abs(middle(cause) - middle(outcome)) < 8,
           string.format("%s: the cause stands %.0f px off the outcome's middle", what, middle(cause) - middle(outcome)))
    assert(cause.top < outcome.bottom, what .. ": the cause stands under the outcome")
    local first = drawn(body .. "Bounds/GameOverBoundItem_0")
    assert(cause.bottom > first.top,
           string.format("%s: the cause runs %.0f px into the rewards", what, first.top - cause.bottom))
end
assert(pilot.fight(304, 1, 4, "a dive into the sea", "sea_crash_HY", "dive") == GameResult.Lose,
       "a crash into the sea loses the blitz")
assert(pilot.fight(304, 1, 6, "a dive on PY", "crash_PY", "dive") == GameResult.Lose,
       "a crash on PY loses the blitz")
pilot.settings.on_result = nil
