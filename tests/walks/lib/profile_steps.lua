-- The pilot's own information, as a player reaches it: the plate at the top of the hangar opens
-- it, its sub-tabs switch, and its portrait leads to the avatar choice. `buy_and_wear(id)` buys an
-- avatar there (when not owned), wears it, and comes back to the profile, whose header and the
-- hangar's plate then show it; other walks call it to see a new avatar on the profile.
local profile = {}
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/lib/"
local pages = dofile(here .. "pages.lua")
local User = host.type("Zarn::UserProfile")

profile.root = "PopPage_Profile/Frame/Panel/Body/"
profile.person = profile.root .. "SubPage/Profile_Person/"
profile.header = profile.person .. "Header/"
profile.tabs = profile.person .. "Tabs/"
profile.avatars = profile.root .. "SubPage/Person_Avatar/Scroll/Viewport/Content/"

local function sprite_of(path)
    local image = component(path, "engine::UIImage")
    local sprite = image and image:GetSprite()
    return sprite and sprite.name or ""
end
profile.sprite_of = sprite_of

-- Opens the profile from the hangar's plate and waits for its information tab.
function profile.open()
    pages.tap("MainPage/Top/Player", "the hangar's plate")
    wait_until(pages.up("PopPage_Profile"), 10, "the profile pop-up")
    wait_until(pages.up(profile.person .. "SubPage/Person_Info"), 10, "the information tab")
end

-- Switches to a sub-tab (1 information, 2 support, 3 planes, 4 medals, 5 reputation) and waits
-- for its page.
function profile.tab(index, page)
    pages.tap(profile.tabs .. "Tab" .. index, "the sub-tab " .. page)
    wait_until(pages.up(profile.person .. "SubPage/" .. page), 10, page)
end

function profile.close()
    pages.tap(profile.root .. "Close", "the profile's close button")
    wait_until(function() return not visible("PopPage_Profile") and pages.settled() end, 10, "the profile closed")
end

-- The avatar cell of an id in the choice, by its group and place in the table.
function profile.cell(group, index)
    return profile.avatars .. group .. "/Grid/AvatarItem_" .. index
end

-- Buys (when needed) and wears the avatar in that cell, then goes back to the profile.
function profile.buy_and_wear(id, group, index)
    pages.tap(profile.header .. "Avatar", "the profile's portrait")
    wait_until(pages.up(profile.root .. "SubPage/Person_Avatar"), 10, "the avatar choice")
    wait_until(function() return component("Person_Avatar", "ZarnGUI::Person_Avatar"):IsCreated() end, 5,
               "the avatar groups filled")
    local cell = profile.cell(group, index)
    if visible(cell .. "/Locked") then
        pages.tap(cell, "the avatar " .. id)
        wait_until(pages.up("PopPage_BuyAvatar"), 10, "the avatar's pop-up")
        shot("buy_avatar_" .. id)
        pages.tap("PopPage_BuyAvatar/Frame/Panel/Body/Actions/Buy", "the buy button")
        wait_until(function() return not visible(cell .. "/Locked") end, 10, "the avatar " .. id .. " owned")
    end
    pages.tap(cell, "the avatar " .. id .. " to wear it")
    wait_until(function() return User.Inst():UserAvatar() == id end, 10, "the avatar " .. id .. " worn")
    wait_until(function() return visible(cell .. "/Selected") end, 5, "the worn mark on " .. id)
    pages.tap(profile.root .. "Back", "the way back to the profile")
    wait_until(pages.up(profile.person .. "SubPage/Person_Info"), 10, "the profile again")
    wait_until(function() return sprite_of(profile.header .. "Avatar") == "Avatar_" .. id end, 5,
               "the profile's portrait showing " .. id)
end

return profile
