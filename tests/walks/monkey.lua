-- A player who taps at random: seeded taps on the controls that are on screen, taps anywhere,
-- swipes, flight keys held and let go, a few characters typed, and back presses, from the first
-- login on. It plays a new
-- pilot's account, led by the hangar lessons as every new player is, a rich one (a fortune, a high
-- level, planes, missiles and chests, a squadron, friends, mail and a season under way, seeded on
-- the server), or the new one and then the same made rich. Nothing may crash, no error may
-- reach the log (the driver fails the walk on one), and no screen may leave the player without a
-- way on: some control must take a tap again within a while, or a battle must be flying. At its
-- end, or where it stopped, it names the pages of the game it reached and those it never did.
--
-- Most inputs follow the last within a few frames, as a player's fingers do; now and then the
-- monkey pauses for up to half a second, so that animations, timers and replies play out
-- between inputs too. Online battles keep real time, so there the few frames are what bounds
-- its pace.
--
-- CI plays a short run on both accounts. A long one, with its own seed and a picture every 1,000
-- inputs, on one account ("new", "rich", or "both" halves in turn; CW_MONKEY_ACCOUNT):
--   scripts/monkey 7 100000 rich

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pages = dofile(here .. "lib/pages.lua")
-- The hangar's attribute list scrolls under its mask: a row pulled up past the list's top is cut
-- off there, below the plane panel's lines, though its box reaches under them.
dofile(here .. "lib/page_check.lua").allow("AttrProgressItem_%d+/Name", "MainPage/PlanePanel/.+",
                                          "an attribute row scrolled under the list's mask")
-- An unlock bubble of the hangar lessons points at its button from above, over the buttons beside it.
dofile(here .. "lib/page_check.lua").allow("BubbleUnit/Body/Msg", ".+", "an unlock bubble over the buttons beside its own")
dofile(here .. "lib/page_check.lua").allow(".+", "BubbleUnit/Body", "an unlock bubble over the buttons beside its own")
local season_pass = dofile(here .. "lib/season_pass.lua")
local Scenes = host.type("engine::SceneManager")
local User = host.type("Zarn::UserProfile")
local Battle = host.type("Zarn::BattleContext")
local PM = host.type("ZarnGUI::PageMgr")
local TimeManager = host.type("Zarn::TimeManager")

local inputs = tonumber(os.getenv("CW_MONKEY_INPUTS") or "") or 1200
local seed = tonumber(os.getenv("CW_MONKEY_SEED") or "") or 20261229
local shotEvery = tonumber(os.getenv("CW_MONKEY_SHOT_EVERY") or "") or 200
local account = os.getenv("CW_MONKEY_ACCOUNT") or "both"
assert(account == "new" or account == "rich" or account == "both",
       "CW_MONKEY_ACCOUNT is new, rich or both, not " .. account)
math.randomseed(seed)

-- The longest a screen may take no tap before the player has a way on again: a battle's loading
-- and a chest's reveal are the slowest screens that a player waits out.
local kStuckSeconds = 90
local kFlightKeys = { "W", "A", "S", "D", "Left Shift", "J", "K", "Q", "E", "Space" }
local kTypedPieces = { "a", "k", "Z", "Q", "7", "0", " ", "-", "_", "é", "飞", "鹰", "!" }
-- The monkey plays in the window it was given (the driver's --width and --height).
local Input = host.type("engine::Input")
local width, height = Input.Main():ScreenWidth(), Input.Main():ScreenHeight()
local kFrame = 1 / 60
-- How often, in game time, the screen is looked at for a way on: far below kStuckSeconds.
local kWayOnCheckSeconds = 0.5

-- Every page of the game: each template of content/ui whose root is a page, by its name.
local function page_names()
    local names = {}
    local ui = here .. "../../content/ui"
    local files = assert(io.popen("find '" .. ui .. "' -name '*.xml' -not -path '*/theme/*' | sort"))
    for path in files:lines() do
        local file = assert(io.open(path, "r"))
        local text = file:read("a"):gsub("<!%-%-.-%-%->", "")
        file:close()
        local root = text:match("^%s*<%?xml[^>]*>%s*(<Page[%s>/][^>]*)") or text:match("^%s*(<Page[%s>/][^>]*)")
        if root then
            names[#names + 1] = root:match('name="([^"]+)"') or path:match("([^/]+)%.xml$")
        end
    end
    files:close()
    return names
end
local kPages = page_names()
local reached = {}
-- Looked at after every input: a page shown even for a moment is reached.
local function note_pages()
    for _, name in ipairs(kPages) do
        if not reached[name] and PM.IsPageActive(name) then
            reached[name] = true
        end
    end
end
local function say_pages()
    local got, missed = {}, {}
    for _, name in ipairs(kPages) do
        if reached[name] then got[#got + 1] = name else missed[#missed + 1] = name end
    end
    print(string.format("monkey pages reached (%d of %d): %s", #got, #kPages, table.concat(got, " ")))
    print(string.format("monkey pages never reached (%d): %s", #missed, table.concat(missed, " ")))
end

local function in_battle()
    return Scenes.GetSceneByName("Level4"):IsValid()
end

local held = {}
local function let_go_of_keys()
    for name in pairs(held) do
        key_up(name)
    end
    held = {}
end

-- The controls on screen now; asked twice in one frame (the way-on check, then the next input),
-- the list is made once.
local controlsFrame, controlsNow
local function open_controls()
    if controlsFrame ~= game_time() then
        controlsFrame, controlsNow = game_time(), controls()
    end
    return controlsNow
end

local function random_point()
    return { x = math.random(0, width - 1), y = math.random(0, height - 1) }
end

-- One input, chosen by the seeded generator: mostly a tap on a control, sometimes anywhere.
local function one_input()
    local roll = math.random()
    if roll < 0.6 then
        local open = open_controls()
        if #open > 0 then
            local control = open[math.random(#open)]
            print("  tap " .. control.path)
            swipe({ x = control.x, y = control.y }, { x = control.x, y = control.y }, 0)
            return
        end
    end
    if roll < 0.72 then
        local point = random_point()
        swipe(point, point, 0)
    elseif roll < 0.82 then
        swipe(random_point(), random_point(), math.random() * 0.6)
    elseif roll < 0.93 then
        local name = kFlightKeys[math.random(#kFlightKeys)]
        if held[name] then
            key_up(name)
            held[name] = nil
        else
            key_down(name)
            held[name] = true
        end
    elseif roll < 0.97 then
        -- A few characters typed, as into a field the player tapped (a name, a chat line).
        local text = {}
        for _ = 1, math.random(8) do
            text[#text + 1] = kTypedPieces[math.random(#kTypedPieces)]
        end
        type(table.concat(text))
    else
        let_go_of_keys()
        back()
    end
end

-- Back to the hangar from wherever the monkey left the player after a restart: it may have
-- signed out, deleted the account or left a battle half flown. Each login page is answered as it
-- comes up, whichever comes. A new pilot's login opens the lesson, which is skipped; an online
-- battle that the player quit is joined again at login, and the monkey plays on in it.
local function hangar_up()
    return exists("/Hangar") and not Scenes.GetSceneByName("Level1"):IsValid() and not in_battle()
end

local kTutorialMode = 0
local function in_lesson()
    return in_battle() and Battle.GameMode() == kTutorialMode
end

local function rejoined()
    return in_battle() and Battle.IsOnlineGame()
end

local function back_to_hangar()
    local steps = {
        { "PopPage_Agreement/Frame/Panel/Body/Confirm/Sure", 6 },
        { "PopPage_Agreement/Frame/Panel/Body/Answer/Agree", 1 },
        { "PopPage_AccountLogin/Frame/Panel/Body/Actions/Guest", 0.5 },
        { "PopPage_AccountBindingTips/Frame/Panel/Body/Actions/Later", 0.5 },
        { "SelectServerPage/Panel/Enter", 0.5 },
    }
    local until_time = game_time() + 180
    while not hangar_up() and not rejoined() do
        note_pages()
        assert(game_time() < until_time, "the hangar did not come back within 180 s of the restart")
        if in_lesson() then
            login.skip_lesson()
        else
            for _, step in ipairs(steps) do
                if visible(step[1]) then
                    wait(step[2])
                    -- While the player waited, the page may have gone with the answer to an
                    -- earlier tap, or the next one may have come over it: the next round looks again.
                    pcall(tap, step[1])
                    break
                end
            end
            wait(0.5)
        end
    end
    wait(1)
end

-- The pause after an input: mostly one to three frames, one time in eight up to half a second.
local function pause()
    if math.random() < 0.125 then
        wait(0.05 + math.random() * 0.5)
    else
        wait(math.random(3) * kFrame)
    end
end

-- Plays `count` inputs, each followed by a pause, checking at least every half second of game
-- time that the screen has a way on.
local function play(count, phase)
    local lastWayOn = game_time()
    local lastCheck = -math.huge
    local started = os.time()
    -- The player quit the game (the game goes a few frames after its "Quit" is confirmed); they
    -- start it again.
    local function start_again_if_quit()
        if game_quit() then
            held = {}
            restart()
            back_to_hangar()
        end
    end
    local function step(i)
        one_input()
        pause()
        note_pages()
        start_again_if_quit()
        if game_time() - lastCheck >= kWayOnCheckSeconds then
            lastCheck = game_time()
            if in_battle() or #open_controls() > 0 then
                lastWayOn = game_time()
            elseif game_time() - lastWayOn > kStuckSeconds then
                shot(phase .. "_stuck")
                error(string.format("%s input %d: no control has taken a tap for %d s", phase, i, kStuckSeconds))
            end
        end
        if i % shotEvery == 0 then
            -- A page fading in over another shows both for a moment; the picture and its check
            -- are of the pages at rest, which a slow build reaches a little later.
            for _ = 1, 40 do
                if game_quit() or pages.settled() then
                    break
                end
                wait(0.25)
            end
            start_again_if_quit()
            shot(string.format("%s_%06d", phase, i))
            print(string.format("monkey %s: %d inputs in %d s, game time %.0f s", phase, i, os.time() - started,
                                game_time()))
        end
    end
    for i = 1, count do
        -- A long run's reach is said before its failure.
        local ok, failure = pcall(step, i)
        if not ok then
            print(string.format("monkey %s: stopped at input %d, game time %.0f s", phase, i, game_time()))
            say_pages()
            error(failure, 0)
        end
    end
    let_go_of_keys()
end

-- A rich pilot: a fortune, a high level, the planes of the first three classes bought, racks of
-- missiles, blueprint props and chest keys, and chests in the slots; a squadron of his own, five
-- friends, mail in the box and the second day of a season under way, all on the server; the
-- client sees them at its next login.
local kRichPlanes = { "C02", "C03", "C04", "B01", "B02", "B03", "B08", "B114", "A01", "A02" }
local kRichWeapons = { "C2", "C3", "C4", "C5", "C6", "C7", "M2", "M3", "M4", "M5", "M6", "M7" }
local function make_rich()
    restart()
    back_to_hangar()
    seed_wallet(5000000, 500000)
    seed_res("exp", 150000)
    -- The monkey's own taps may have bought one of them already.
    for _, plane in ipairs(kRichPlanes) do
        local bought, reason = pcall(server_call, "PlaneLogic:PurchasePlane", plane, 1)
        assert(bought or tostring(reason):find("is owned already", 1, true), reason)
    end
    for _, weapon in ipairs(kRichWeapons) do
        server_call("StoreLogic:PurchaseWeaponV2", weapon, 5)
    end
    for _, prop in ipairs({ "LTZHK_C", "LTZHK_B", "LTJZ_C", "LTJZ_B" }) do
        seed_res(prop, 50)
    end
    seed_res("CKey", 20)
    seed_account(1, 4)
    -- The monkey's own taps may have founded or joined a squadron already.
    local founded, refusal = pcall(server_call, "TeamLogic:CreateTeam", "Monkey Wing", "37", 1, 0, "We tap.")
    if not founded then print("monkey rich: the squadron stays as the monkey left it: " .. tostring(refusal)) end
    local me = User.Inst():id()
    for i = 1, 5 do
        local pilot = seed_pilot("Wingmate " .. i)
        server_call_as(pilot, "FriendLogic:ApplyForFriend", me)
        server_call("FriendLogic:HandleFriendApply", pilot, 1)
        server_call_as(pilot, "FriendLogic:GiveGoldToFriend", me)
    end
    for i = 1, 3 do
        send_mail("MT_PilotReward", "MC_PilotReward", i == 1 and "gold:500" or nil)
    end
    local now = math.floor(TimeManager.InstAC():ServerTimestamp())
    set_server_clock(season_pass.next_start(now) + 86400 + 10 * 3600 - now)
    restart()
    back_to_hangar()
    assert(User.Inst():Gold() >= 4000000, "the fortune reached the client")
    shot("rich_pilot_hangar")
end

-- How far the hangar lessons got, said after each half.
local Guider = host.type("Zarn::HangarGuider")
local Utils = host.type("Zarn::TutorialUtils")
local function say_lessons(phase)
    local done = {}
    for stage = 1, 23 do
        if Utils.IsComplete(stage) then done[#done + 1] = tostring(stage) end
    end
    local at = Guider.Exist() and tonumber(Guider.Inst():Step()) or 0
    print(string.format("monkey %s: lessons done %s; the guide at step %d", phase, table.concat(done, " "), at))
end

launch_game()
-- The new pilot meets the hangar lessons after the first battle, as every player does: under
-- their masks the monkey can reach only the control in the hole and the skip button, and it
-- must get through them or past them with a way on at every screen.
guided_accounts(true)
login.keep_start_up = true
login()
login.keep_start_up = false
if account == "rich" then
    make_rich()
    play(inputs, "rich")
else
    shot("new_pilot_hangar")
    if account == "new" then
        play(inputs, "new")
    else
        play(inputs // 2, "new")
        say_lessons("new")
        make_rich()
        play(inputs - inputs // 2, "rich")
    end
end
say_lessons(account)
say_pages()
