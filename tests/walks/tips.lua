-- The main page's tips: a new pilot's hangar shows one card at a time (the season pass, the
-- newcomer's days, the offers running for a new pilot) with a dot for each; the panel moves on by
-- itself every nine seconds, a tap on a dot shows its tip and starts the wait again at ten, a swipe
-- to the left shows the next one, a short or upward stroke changes nothing, the fold button leaves
-- a single button that opens it again, and a tap on the newcomer's card opens the newcomer's days.
-- Once the season pass opens at the pilot's level, its card shows the level and the score to the
-- next, with the new season's bubble until the pilot has looked (folding the tips counts), after
-- which it stays away. The panel is pictured at the three shapes; every picture is checked for
-- overlaps.

host.patch("Zarn::Level1", "HotfixCheck", function(self) end)

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local guest_login = dofile(here .. "lib/guest_login.lua")
local pages = dofile(here .. "lib/pages.lua")
local shapes = dofile(here .. "lib/shapes.lua")
local geometry = dofile(here .. "lib/screen.lua")
local level_up = dofile(here .. "lib/level_up.lua")
local season_pass = dofile(here .. "lib/season_pass.lua")
local Mode = host.type("ZarnGUI::ScrollTipMode")

local panel = "MainPage/TipArea/ScrollTip"
local cards = panel .. "/Open/Cards"
local language = (os.getenv("LANGUAGE") or "en"):match("^(%a%a)") or "en"

launch_game()
-- The day the season pass's own pages are pictured on, so that the tip names the season they show.
local running = season_pass.id_at(season_pass.to_picture_day())
guest_login()
wait_until(pages.up("MainPage"), 40, "the hangar's main page")
local tips = component(panel, "ZarnGUI::MainPage_ScrollTip")
assert(tips ~= nil, "the main page carries its tips")
wait_until(function() return tips:DotCount() >= 2 end, 5, "two tips or more for a new pilot")
local count = tips:DotCount()
assert(visible(panel .. "/Open/Dots"), "with several tips the dots show")
wait_until(function() return tips:SelectedIndex() >= 0 end, 3, "a tip shown")

-- The season is open on the server's clock, so its card leads; a new pilot's newcomer days follow.
local function mode_at(i)
    return tips:ModeAt(i)
end
assert(mode_at(0) == Mode.SeasonManual, "the season pass's tip comes first")
local sign_at = nil
for i = 0, count - 1 do
    if mode_at(i) == Mode.Sign then sign_at = i end
end
assert(sign_at ~= nil, "a new pilot has the newcomer's days among the tips")

-- The automatic advance: the next tip nine seconds after the last change.
local function next_change(limit)
    local from = tips:SelectedIndex()
    local start = game_time()
    wait_until(function() return tips:SelectedIndex() ~= from end, limit, "the tips to move on")
    return game_time() - start, from, tips:SelectedIndex()
end
next_change(12)
local took, from, to = next_change(12)
assert(to == (from + 1) % count, "the panel moves to the following tip, wrapping: " .. from .. " -> " .. to)
assert(took > 8 and took < 10.1, "in steady state the tips move on every nine seconds: " .. took)

-- A tap on a dot shows its tip; the next advance follows ten seconds later.
local target = (tips:SelectedIndex() + count - 1) % count
wait(0.5)
tap(panel .. "/Open/Dots/MainTipDotItem_" .. target)
wait(0.1)
assert(tips:SelectedIndex() == target, "a tap on a dot shows its tip")
took = next_change(12)
assert(took > 9 and took < 11.1, "after a tap the wait starts again at ten seconds: " .. took)

-- Swipes on the card: left shows the next tip; a short one or an upward one changes nothing.
local r = geometry.world(cards)
local cx, cy = (r.left + r.right) / 2, (r.top + r.bottom) / 2
local before = tips:SelectedIndex()
assert(component(cards, "engine::EventTrigger") ~= nil, "the card area takes drags")
drag(cards, { x = cx - 240, y = cy }, 0.3)
wait(0.2)
assert(tips:SelectedIndex() == (before + 1) % count, "a swipe to the left shows the next tip")
before = tips:SelectedIndex()
drag(cards, { x = cx - 20, y = cy }, 0.3)
drag(cards, { x = cx, y = cy + 60 }, 0.3)
wait(0.2)
assert(tips:SelectedIndex() == before, "a short or an upward stroke leaves the tip as it is")
assert(not visible("PopPage_NewerSign"), "a swipe opens nothing")

-- The pictures: the season pass's card at the three shapes.
tap(panel .. "/Open/Dots/MainTipDotItem_0")
wait(0.3)
local function names_running(path)
    local title = text_of(path)
    assert(title:find("%f[%d]" .. running .. "%f[%D]") ~= nil,
           "the tip names the running season " .. running .. ": " .. title)
end
names_running(panel .. "/Open/Cards/MainPage_ScrollTip_SM/Locked/Title")
shapes.shots("tips_season_" .. language)
tap(panel .. "/Open/Dots/MainTipDotItem_" .. sign_at)
wait(0.3)
shapes.shots("tips_sign_" .. language)

-- Folded: one button, no dots, the first tip kept for when it opens again.
tap(panel .. "/Open/Fold")
wait(0.3)
assert(tips:Folded(), "the fold button folds the tips")
assert(visible(panel .. "/Folded/Expand") and not visible(panel .. "/Open/Dots"), "folded, a single button shows")
assert(tips:SelectedIndex() == 0, "folding goes back to the first tip")
wait(10)
assert(tips:SelectedIndex() == 0, "folded, the tips stay still")
shapes.shots("tips_folded_" .. language)
tap(panel .. "/Folded/Expand")
wait(1.2)
assert(not tips:Folded() and visible(cards), "the button opens the tips again")

-- A tap on the newcomer's card opens the newcomer's days.
tap(panel .. "/Open/Dots/MainTipDotItem_" .. sign_at)
wait(0.2)
tap(cards)
wait_until(pages.up("PopPage_NewerSign"), 5, "the newcomer's days")
wait(0.5)
pages.tap("PopPage_NewerSign/Frame/Panel/Body/Close", "the newcomer's days' close button")
wait_until(function() return not visible("PopPage_NewerSign") end, 5, "the newcomer's days to close")

-- A pilot past the season pass's level: the card shows the pass's level and the new season's bubble.
seed_res("exp", 300000)
restart()
guest_login.again()
wait_until(function() return visible("MainPage") or level_up.ready() end, 40, "the hangar after the login")
if visible("PopPage_LevelUpPage") then level_up.close() end
wait_until(pages.up("MainPage"), 10, "the hangar's main page")
tips = component(panel, "ZarnGUI::MainPage_ScrollTip")
wait_until(function() return tips:DotCount() >= 1 end, 5, "the tips")
tap(panel .. "/Open/Dots/MainTipDotItem_0")
wait_until(function() return tips:NewSeasonBubbleShown() end, 3, "the new season's bubble")
local card = panel .. "/Open/Cards/MainPage_ScrollTip_SM/Open/"
assert(visible(card .. "Level") and text_of(card .. "Level") ~= "", "the open pass shows the pilot's level")
names_running(card .. "Title")
shapes.shots("tips_season_open_" .. language)
tap(panel .. "/Open/Fold")
wait(0.3)
assert(not tips:NewSeasonBubbleShown(), "folding takes the bubble away")
tap(panel .. "/Folded/Expand")
wait(2.2)
assert(tips:SelectedIndex() >= 0 and not tips:NewSeasonBubbleShown(), "a season looked at brings no bubble back")

-- At every shape the card and its dots keep clear of the class tabs, the plane's arrows and the medal ladder.
for _, shape in ipairs(shapes.list) do
    window_size(shape[2], shape[3])
    wait(0.3)
    for _, other in ipairs({ "MainPage/Btn_PrePlane", "MainPage/Btn_NextPlane", "MainPage/Categories", "MainPage/Ladder" }) do
        if visible(other) then
            for _, part in ipairs({ "/Open/Plate", "/Open/Dots" }) do
                assert(not geometry.overlap(geometry.world(panel .. part), geometry.world(other)), part .. " clear of " .. other .. " at " .. shape[1])
            end
        end
    end
end
window_size(1280, 720)
