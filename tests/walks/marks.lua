-- The badges of the hangar as a new pilot meets them: the settings button counts what waits in the
-- settings, each look clears its own dot and lowers the count, and the looks are still remembered
-- after a restart; the refit button and its technology tab, the campaign button, and the chest
-- button, for chests won and for one that can open. Every dot is the one red badge, whatever its
-- handler reports (a gain ready to take comes as the green status).

host.patch("Zarn::Level1", "HotfixCheck", function(self) end)

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local guest_login = dofile(here .. "lib/guest_login.lua")
local MarkStatus = host.type("Zarn::MarkStatus")

local main = "MainPage/"
local setting_btn = main .. "Right/Btns/Btn_Setting"
local chest_btn = main .. "Right/Btns/Chest"
local refit_btn = main .. "Bottom/Btns/Alteration"
local map_btn = main .. "Bottom/Btns/Map"
local settings = "PopPage_SettingPage/Frame/Panel/Body/"
local rows = settings .. "SubPage/Setting_Settings/Rows/"
local tab1 = settings .. "Tabs/Tab1"

local pages = dofile(here .. "lib/pages.lua")
local page_up = pages.up

-- The picture a dot draws.
local function sprite_of(path)
    local image = component(path, "engine::UIImage")
    local sprite = image and image:GetSprite()
    return sprite and sprite.name or ""
end

-- The dot on an element: nil while it is hidden, else the number it shows ("" for a plain dot)
-- and whether its handler reports a gain. A shown dot must draw the red badge.
local function dot(path)
    local mark = component(path, "Zarn::ViewMark")
    assert(mark ~= nil, path .. " carries a mark")
    if not mark:IsActive() then
        return nil
    end
    local green = mark.realMarkStatus == MarkStatus.Green
    for _, form in ipairs({ "PromptNum_Bold", "PromptNum", "Prompt" }) do
        local at = path .. "/" .. form
        if exists(at) then
            local picture = sprite_of(at)
            assert(picture == "Icon_Remind_Red", at .. " draws the red badge, not " .. picture)
            return exists(at .. "/Num") and text_of(at .. "/Num") or "", green
        end
    end
    error(path .. " shows a mark with no badge")
end

local function sign_in(first)
    if first then guest_login() else guest_login.again() end
    wait_until(page_up("MainPage"), 40, "the hangar's main page")
end

local function open_settings()
    pages.tap(setting_btn)
    wait_until(page_up("Setting_Settings"), 5, "the settings tab")
end

local function close_settings()
    tap(settings .. "Close")
    wait_until(function() return not visible("PopPage_SettingPage") end, 5, "the settings to close")
    wait_until(pages.settled, 5, "the pages at rest")
end

-- Opens what a button leads to and comes back by the page's own button.
local function look(path, page, closer)
    pages.tap(path)
    wait_until(page_up(page), 10, page)
    tap(closer)
    wait_until(function() return not visible(page) end, 5, page .. " to close")
    wait_until(pages.settled, 5, "the pages at rest")
end

launch_game()
sign_in(true)

-- A new guest: the account to bind, the customer service, the user guide and the privacy
-- settings all wait, and the settings button says how many.
local count = tonumber((dot(setting_btn)))
assert(count == 4, "the settings button counts four things waiting: " .. tostring(dot(setting_btn)))
local refit, refit_green = dot(refit_btn)
assert(refit == "1" and refit_green, "the refit button's badge reports a technology ready to research: " .. tostring(refit))
shot("main_page_lit")

open_settings()
assert(dot(rows .. "Account/Binding") == "1", "the binding button's dot")
assert(dot(rows .. "More/Agreement") == "1", "the user guide's dot")
assert(dot(rows .. "More/Privacy") == "1", "the privacy settings' dot")
assert(dot(tab1) == "1", "the customisation tab's dot")
shot("settings_lit")

-- A look at the user guide, the privacy settings and the customisation tab clears each dot.
look(rows .. "More/Agreement", "PopPage_Agreement", "PopPage_Agreement/Frame/Panel/Body/Answer/Agree")
assert(dot(rows .. "More/Agreement") == nil, "the look at the user guide cleared its dot")
look(rows .. "More/Privacy", "Setting_Privacy", settings .. "Return")
assert(dot(rows .. "More/Privacy") == nil, "the look at the privacy settings cleared their dot")
tap(tab1)
wait_until(page_up("Setting_Customize"), 5, "the customisation tab")
assert(dot(tab1) == nil, "the visit cleared the customisation tab's dot")
shot("settings_cleared")
close_settings()
assert(dot(setting_btn) == "1", "only the account to bind still counts: " .. tostring(dot(setting_btn)))
shot("main_page_cleared")

-- The looks are the pilot's own records: a restart keeps them.
restart()
sign_in(false)
assert(dot(setting_btn) == "1", "after a restart the settings still count one: " .. tostring(dot(setting_btn)))
open_settings()
assert(dot(rows .. "More/Agreement") == nil and dot(rows .. "More/Privacy") == nil, "the looks are remembered")
assert(dot(rows .. "Account/Binding") == "1", "the binding still waits")
tap(tab1)
wait_until(page_up("Setting_Customize"), 5, "the customisation tab")
assert(dot(tab1) == nil, "the visit is remembered")
close_settings()

-- The refit page's technology tab carries the dot the refit button sums up.
pages.tap(refit_btn)
wait_until(page_up("PopPage_Alteration"), 10, "the refit page")
assert(dot("PopPage_Alteration/ButtonGroup/BKG1") == "", "the technology tab shows a plain dot")
shot("refit_tabs_lit")
tap("PopPage_Alteration/FullScreenTop/BackButton")
wait_until(page_up("MainPage"), 10, "the main page after the refit page")

-- A chest won: a red dot with the number of chests waiting to be unlocked.
assert(dot(chest_btn) == nil, "no chest, no dot")
seed_account(1, 1)
restart()
sign_in(false)
local chests, green = dot(chest_btn)
assert(chests == "1" and not green, "a chest won lights the chest button red with 1: " .. tostring(chests))
local campaign, campaign_green = dot(map_btn)
print("campaign dot: " .. tostring(campaign) .. (campaign_green and " green" or ""))
shot("chest_won")

-- Its timer started, the dot goes; once the timer has run out the chest can open, reported as a gain.
pages.tap(chest_btn)
wait_until(page_up("PopPage_Chest"), 5, "the chest slots")
tap("PopPage_Chest/Grid/BattleChestItem_0")
wait_until(page_up("PopPage_UnlockChest"), 5, "the chest's details")
tap("PopPage_UnlockChest/Background/BKG/LockingState/UnlockHolder/Unlock")
wait_until(function() return visible("PopPage_Chest/Grid/BattleChestItem_0/Timing") end, 10, "the chest's timer")
wait_until(function() return not visible("PopPage_UnlockChest") end, 5, "the chest's details to close")
wait_until(pages.settled, 5, "the pages at rest")
tap("PopPage_Chest/Frame/Panel/Body/Close")
wait_until(function() return not visible("PopPage_Chest") end, 5, "the slots page to close")
wait(1.2)
assert(dot(chest_btn) == nil, "no dot while the chest is being unlocked")
set_server_clock(120)
restart()
sign_in(false)
chests, green = dot(chest_btn)
assert(chests == "1" and green, "a chest that can open lights the chest button's badge as a gain: " .. tostring(chests))
shot("chest_ready")
