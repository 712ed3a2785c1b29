-- Chests: a new pilot's first battles fill two slots; the first chest's timer is started, waited
-- out on the server's clock and the chest opened through the reveal and the summary; the second is
-- opened at once for diamonds; an extra slot is more than the pilot's diamonds. Gold and diamonds
-- are right after each step and after a restart.

host.patch("Zarn::Level1", "HotfixCheck", function(self) end)

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
-- The game's own texts, so that the walk reads the same in every language.
local Text = host.type("Zarn::LanguageManager").GetValue
local guest_login = dofile(here .. "lib/guest_login.lua")
local guide = dofile(here .. "lib/guide_paths.lua")
local chest_summary = dofile(here .. "lib/chest_summary.lua")
local screen = dofile(here .. "lib/screen.lua")
local pages = dofile(here .. "lib/pages.lua")
local page_up = pages.up

local function number(path)
    return tonumber((text_of(path):gsub("[^0-9]", "")))
end

local gold_path = "MainPage/Top/Economy/EconomyItem_0/Gold/Amount"
local gems_path = "MainPage/Top/Economy/EconomyItem_1/Gems/Amount"
local slots = "PopPage_Chest/Grid/"

-- The opening page has the chest's contents, and the chest has dropped in and turned upright:
-- no tween moves it any more.
local Tweens = host.type("engine::Tweens")
local function chest_landed()
    local page = component("PopPage_ChestOpen", "ZarnGUI::PopPage_ChestOpen")
    return page:GotResponse() and #Tweens.Of(page.chestImage:GetTransform()) == 0
end

local function slot(i, part)
    return slots .. "BattleChestItem_" .. i .. (part and ("/" .. part) or "")
end

-- Signs in as this device's guest and waits for the hangar's main page.
local function sign_in(first)
    if first then guest_login() else guest_login.again() end
    wait_until(page_up("MainPage"), 40, "the hangar's main page")
    wait_until(function() return exists(gold_path) and text_of(gold_path) ~= "" end, 10, "the balances")
end

local function open_slots()
    tap(guide.path.chests)
    wait_until(page_up("PopPage_Chest"), 5, "the chest slots")
end

local function close_slots()
    tap("PopPage_Chest/Frame/Panel/Body/Close")
    wait_until(function() return not visible("PopPage_Chest") end, 5, "the slots page to close")
    wait_until(page_up("MainPage"), 5, "the hangar after the slots")
end

launch_game()
sign_in(true)
local gold, gems = number(gold_path), number(gems_path)
assert(gold == 5000 and gems == 100, "a new pilot starts with 5,000 gold and 100 gems")

open_slots()
shot("slots_empty")
assert(visible(slot(0, "Empty")) and visible(slot(3, "Empty")), "a new pilot's four slots are empty")
assert(visible(slot(4, "ForSale")), "the fifth slot is for sale")
assert(visible("PopPage_Chest/Frame/Panel/Body/Header/Hint"), "empty slots say how chests are won")
close_slots()

-- Two won battles: the first mission's recruit chest, then a campaign chest.
local first = seed_account(1, 1)
local second = seed_account(3, 1)
assert(first[1] > 0 and second[1] > 0, "both battles brought a chest")
restart()
sign_in(false)
open_slots()
shot("slots_two_chests")
assert(visible(slot(0, "Locked")) and visible(slot(1, "Locked")), "both chests wait locked in their slots")
assert(not visible("PopPage_Chest/Frame/Panel/Body/Header/Hint"), "slots holding chests need no word on winning them")
-- Each is titled by its chest's own name, as its details call it, over the mission it was won at.
assert(text_of(slot(0, "Title/From")) == Text("MissionLevel"):gsub("{0}", "1") and
       text_of(slot(1, "Title/From")) == Text("MissionLevel"):gsub("{0}", "3"),
       "the slots name the missions their chests were won at")
local slot_names = { text_of(slot(0, "Title/Name")), text_of(slot(1, "Title/Name")) }
assert(slot_names[1] ~= "" and slot_names[2] ~= "", "the slots name their chests")

-- The first chest: its details, then its timer started. The hangar guides find the slot and the
-- key button by their paths.
tap(guide.path.first_chest_slot)
wait_until(page_up("PopPage_UnlockChest"), 5, "the chest's details")
assert(text_of("PopPage_UnlockChest/Background/BKG/TitleBar/Title") == slot_names[1],
       "the details call the chest what its slot calls it: " .. slot_names[1])
shot("chest_detail")
-- Each of the chest's rows keeps its name clear of its icon.
do
    local rows = "PopPage_UnlockChest/Background/BKG/Body/Stack/Info/Rows/"
    for _, row in ipairs({ "Gold", "Chips", "Blueprints" }) do
        local room = screen.gap(screen.world(rows .. row .. "/Icon"), screen.world(rows .. row .. "/Key"), "x")
        assert(room >= 8, "the chest's " .. row:lower() .. " name stands clear of its icon: " .. room)
    end
end
guide.check("open_by_key")
tap("PopPage_UnlockChest/Background/BKG/LockingState/UnlockHolder/Unlock")
wait_until(function() return visible(slot(0, "Timing")) end, 10, "the chest's timer")
wait_until(function() return not visible("PopPage_UnlockChest") and pages.ready("PopPage_Chest") end, 5,
           "the slots again")
shot("slots_timing")
close_slots()

-- Waited out on the server's clock; the next login brings the server's time.
set_server_clock(120)
restart()
sign_in(false)
assert(number(gold_path) == gold and number(gems_path) == gems, "the balances survive the restart")
open_slots()
wait_until(function() return visible(slot(0, "Ready")) end, 5, "the chest to be ready")
shot("slots_ready")
tap(slot(0))
wait_until(function()
    return pages.ready("PopPage_ChestOpen") and chest_landed()
end, 5, "the opening page with the chest landed")
shot("chest_open")
assert(screen.veils("PopPage_ChestOpen/Backdrop"), "the chests page reads through the opening's backdrop")
tap("PopPage_ChestOpen/Chest")
wait_until(page_up("PopPage_ChestInclude"), 10, "the reveal")
shot("reveal_first")
assert(screen.veils("PopPage_ChestInclude/Backdrop"), "the chests page reads through the reveal's backdrop")
assert(visible("PopPage_ChestInclude/Remaining"), "the first of several items says how many more come")
-- A plane's blueprints show the plane's level just before its progress bar.
local blueprint_seen = false
local function check_blueprint()
    if blueprint_seen or not visible("PopPage_ChestInclude/Blueprint") then
        return
    end
    blueprint_seen = true
    shot("reveal_blueprint")
    local level = "PopPage_ChestInclude/Blueprint/Level"
    local box, scale = screen.world(level), find(level):GetTransform():GetLossyScale().x
    local left, right = box.left, box.right
    local text = component(level, "engine::Text")
    local width = text:PreferredWidth() * scale
    assert(width <= box.width, "the plane's level fits its box")
    -- Where the text ends in its box: at the left, the middle or the right of each row.
    local column = math.tointeger(text:GetAlignment()) % 3
    local text_right = ({ [0] = left + width, [1] = (left + right + width) / 2, [2] = right })[column]
    local bar_left = screen.world("PopPage_ChestInclude/Blueprint/Bar").left
    assert(text_right <= bar_left and bar_left - text_right < 40 * scale,
           string.format("the plane's level ends %.0f px before the bar", bar_left - text_right))
end
local revealed = 1
check_blueprint()
while visible("PopPage_ChestInclude") and revealed < 12 do
    check_blueprint()
    -- The count of items still to come shows while there are some, and not as "0 more".
    if visible("PopPage_ChestInclude/Remaining") then
        local count = tonumber(text_of("PopPage_ChestInclude/Remaining"):match("%d+"))
        assert(count and count > 0, "the reveal counts no items to come as 0 more")
    end
    tap("PopPage_ChestInclude/Backdrop")
    wait(0.8)
    revealed = revealed + 1
    if visible("PopPage_ChestInclude") and revealed == 2 then
        shot("reveal_second")
    end
end
assert(blueprint_seen, "the chest held a plane's blueprints")
if visible("PopPage_ChestBalance") then
    chest_summary.close("summary_first")
else
    wait_until(function() return not visible("PopPage_ChestInclude") end, 5, "the reward pages to close")
    wait_until(page_up("PopPage_Chest"), 5, "the slots after the rewards")
end
assert(visible(slot(0, "Empty")), "the opened chest's slot is empty again")
close_slots()
local gold_after = number(gold_path)
assert(gold_after > gold, "the chest's gold reached the balance")
gold = gold_after

-- The second chest, opened at once for diamonds.
open_slots()
tap(slot(1))
wait_until(page_up("PopPage_UnlockChest"), 5, "the second chest's details")
local price = number("PopPage_UnlockChest/Background/BKG/LockingState/Open/Price")
assert(price > 0 and price <= gems, "opening now has a diamond price the pilot can pay")
tap("PopPage_UnlockChest/Background/BKG/LockingState/Open")
wait_until(function()
    return pages.ready("PopPage_ChestOpen") and chest_landed()
end, 10, "the second opening page with the chest landed")
tap("PopPage_ChestOpen/Skip/Button")
wait_until(page_up("PopPage_ChestBalance"), 10, "the summary")
-- "Tap to close" is taken at its word: a tap on the hint itself, below the grid, closes it too.
wait(2.5)
shot("summary_second")
local hint = find("PopPage_ChestBalance/TapHint"):GetTransform():GetPosition()
assert(text_of("PopPage_ChestBalance/TapHint") == Text("TapToClose"), "the summary says how to close it")
swipe({ x = hint.x, y = hint.y }, { x = hint.x + 1, y = hint.y }, 0.05)
wait(0.6)
if visible("PopPage_ChestBalance") then
    swipe({ x = hint.x, y = hint.y }, { x = hint.x + 1, y = hint.y }, 0.05)
end
wait_until(function() return not visible("PopPage_ChestBalance") end, 5, "the summary to close from its hint")
wait_until(page_up("PopPage_Chest"), 5, "the slots after the summary")
close_slots()
assert(number(gems_path) == gems - price, "the diamonds went once")
assert(number(gold_path) > gold, "the second chest's gold reached the balance")
gold, gems = number(gold_path), number(gems_path)

-- An extra slot costs more diamonds than are left: the shortfall page offers the store.
open_slots()
tap(slot(4))
wait_until(page_up("PopPage_NeedMoreMoney"), 5, "the shortfall page")
shot("short_of_diamonds")
assert(number(gems_path) == gems, "nothing was spent")

restart()
sign_in(false)
assert(number(gold_path) == gold and number(gems_path) == gems, "the balances survive a restart")
