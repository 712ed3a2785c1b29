-- The hangar in a real window on a screen of its own size (CW_DISPLAY_SIZE): the window opens
-- within the screen, and at 4:3, 16:9 and 21:9, each as large as the screen allows and reached by
-- resizing the window as a player does, the main page, the settings, the chest slots and the refit
-- page lay out whole, with no control running into another or off the window, and open and close
-- by real clicks; the real back key asks before the game quits. On the whole screen then, every
-- main page the hangar leads to (refit and its tabs, plane details, the plane choice, weapons,
-- settings, chests, the store, the versus choice, the campaign map and a mission's briefing) opens
-- and closes by real clicks, fits the window and shows no text on text. The harness
-- (window_steps_test.py) gives the real input each step asks for; without it the same steps go
-- through the driver.

host.patch("Zarn::Level1", "HotfixCheck", function(self) end)

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/window/"
local guest_login = dofile(here .. "../walks/lib/guest_login.lua")
local fit = dofile(here .. "../walks/lib/fit.lua")
local check = dofile(here .. "../walks/lib/page_check.lua")
local pages = dofile(here .. "../walks/lib/pages.lua")
local screen = dofile(here .. "../walks/lib/screen.lua")

local steps = os.getenv("CW_WINDOW_TARGETS")
local display_w, display_h = (os.getenv("CW_DISPLAY_SIZE") or "1920x1080"):match("(%d+)x(%d+)")
display_w, display_h = tonumber(display_w), tonumber(display_h)
local step = 0

local function window()
    local r = screen.world("/UIParent")
    return math.floor(r.width + 0.5), math.floor(r.height + 0.5)
end

-- The centre of an element in window pixels from the top left, as the X server counts them.
local function at(path)
    local r = screen.world(path)
    local _, height = window()
    return math.floor((r.left + r.right) / 2 + 0.5), math.floor(height - (r.bottom + r.top) / 2 + 0.5)
end

local function done(name)
    local file = io.open(name, "r")
    if file then file:close() end
    return file ~= nil
end

-- Real input for one step: { "click", path }, { "point", x, y } (window pixels from the top left),
-- { "key", name }, { "resize", w, h }.
local function real(actions)
    if not steps then
        for _, action in ipairs(actions) do
            if action[1] == "click" then tap(action[2])
            elseif action[1] == "point" then
                local _, height = window()
                swipe({ x = action[2], y = height - action[3] }, { x = action[2], y = height - action[3] }, 0)
            elseif action[1] == "key" then key(action[2])
            else window_size(action[2], action[3]) end
        end
        return
    end
    step = step + 1
    local name = steps .. "." .. step
    local out = assert(io.open(name .. ".part", "w"))
    for _, action in ipairs(actions) do
        if action[1] == "click" then
            out:write(string.format("click %d %d\n", at(action[2])))
        elseif action[1] == "point" then
            out:write(string.format("click %d %d\n", action[2], action[3]))
        elseif action[1] == "key" then
            out:write("key " .. action[2] .. "\n")
        else
            out:write(string.format("resize %d %d\n", action[2], action[3]))
        end
    end
    out:close()
    assert(os.rename(name .. ".part", name))
    wait_until(function() return done(name .. ".done") end, 30, "the real input of step " .. step)
end

local function page_up(name)
    return function() return visible(name) end
end

launch_game()
guest_login()
wait_until(page_up("MainPage"), 40, "the hangar's main page")
wait(1)
local opened_w, opened_h = window()
assert(opened_w <= display_w and opened_h <= display_h,
       string.format("the window opened at %d x %d on a %d x %d screen", opened_w, opened_h, display_w, display_h))
print(string.format("opened at %d x %d on %d x %d", opened_w, opened_h, display_w, display_h))
shot("opened")

-- The largest window of a shape on the screen.
local function largest(across, up)
    local w = math.min(display_w, math.floor(display_h * across / up))
    return w, math.floor(w * up / across)
end

local main_parts = { "MainPage/Top/Player", "MainPage/Top/Economy/EconomyItem_0", "MainPage/Top/Economy/EconomyItem_1" }

-- Opens a page by a real click, checks its layout, and closes it by a real click on its own
-- close button.
local function visit(button, page, part, close, shape)
    real({ { "click", button } })
    wait_until(page_up(page), 10, page .. " at " .. shape)
    wait(1)
    fit.check(part, page .. " at " .. shape)
    shot(page .. "_" .. shape:gsub(":", "x"))
    real({ { "click", close } })
    wait_until(function() return not visible(page) end, 10, page .. " to close at " .. shape)
    wait_until(page_up("MainPage"), 10, "the main page again at " .. shape)
    wait(0.6)
end

-- The real back key asks before the game quits; a real click on Cancel keeps it running.
local function back_key(shape)
    real({ { "key", "Escape" } })
    wait_until(page_up("ConfirmPage"), 10, "the quit question at " .. shape)
    wait(0.6)
    fit.check("/ConfirmPage/", "the quit question at " .. shape)
    real({ { "click", "ConfirmPage/Frame/Panel/Body/Two/Left" } })
    wait_until(function() return not visible("ConfirmPage") end, 10, "the quit question to close at " .. shape)
    wait(0.6)
end

for _, shape in ipairs({ { 16, 9 }, { 4, 3 }, { 21, 9 } }) do
    local name = shape[1] .. ":" .. shape[2]
    local w, h = largest(shape[1], shape[2])
    real({ { "resize", w, h } })
    wait_until(function()
        local now_w, now_h = window()
        return now_w == w and now_h == h
    end, 10, "the window at " .. w .. " x " .. h)
    wait(1)
    fit.check("/MainPage/", "the main page at " .. name, main_parts)
    shot("main_" .. name:gsub(":", "x"))
    visit("MainPage/Right/Btns/Btn_Setting", "PopPage_SettingPage", "/PopPage_SettingPage/",
          "PopPage_SettingPage/Frame/Panel/Body/Close", name)
    visit("MainPage/Right/Btns/Chest", "PopPage_Chest", "/PopPage_Chest/", "PopPage_Chest/Frame/Panel/Body/Close", name)
    visit("MainPage/Bottom/Btns/Alteration", "PopPage_Alteration", "/PopPage_Alteration/",
          "PopPage_Alteration/FullScreenTop/BackButton", name)
    back_key(name)
end

-- The whole screen, as a player leaves the window: every main page the hangar leads to opens by a
-- real click, each of its tabs too, and closes by a real click on its own way back. Each is
-- checked at rest against the window (no control off it or into another) and for text on text,
-- and pictured. Rows: the button that opens the page,
-- the page, its tabs ({ button, page }), and its way back; `show` opens a page no button leads to.
local Weapon, Alteration = "Main_Weapon/", "PopPage_Alteration/"
local tour = {
    { open = "MainPage/Bottom/Btns/Alteration", page = "PopPage_TechPage", close = Alteration .. "FullScreenTop/BackButton",
      part = "/PopPage_Alteration/",
      tabs = { { Alteration .. "ButtonGroup/BKG2", "Alteration_BlueprintPage" },
               -- The laboratory opens at level 10: a new pilot's tab says so.
               { Alteration .. "ButtonGroup/BKG3", "LockPage" } } },
    { open = "MainPage/Bottom/Btns/PlaneInfo", page = "PopPage_PlaneInfo", close = "PopPage_PlaneInfo/Frame/Panel/Body/Close" },
    -- The plane choice before a battle has no button of its own in the hangar.
    { show = function()
          local p = host.new("ZarnGUI::PageParam")
          for key, value in pairs({ mode = 1, actMode = 0, cat = 0, plane = "" }) do p:Set(key, value) end
          host.type("ZarnGUI::PageMgr").ShowPopPage("PopPage_ChoosePlane", p)
      end, page = "PopPage_ChoosePlane", close = "PopPage_ChoosePlane/Frame/Panel/Body/Close" },
    { open = "MainPage/Bottom/Weapon/Missile", page = "Weapon_Missile", close = Weapon .. "Top/BackButton", part = "/Main_Weapon/",
      tabs = { { Weapon .. "BottomBtns/Button_Cannon", "Weapon_Cannon" } } },
    { open = "MainPage/Right/Btns/Btn_Setting", page = "PopPage_SettingPage", close = "PopPage_SettingPage/Frame/Panel/Body/Close" },
    { open = "MainPage/Right/Btns/Chest", page = "PopPage_Chest", close = "PopPage_Chest/Frame/Panel/Body/Close" },
    { open = "MainPage/Top/Economy/EconomyItem_0/Gold", page = "PopPage_Store", close = "PopPage_Store/Top/BackButton" },
    { open = "MainPage/State/Owned/Versus", page = "PopPage_ChoosePvp", close = "PopPage_ChoosePvp/Frame/Panel/Body/Close" },
}

local function at_rest(page, what)
    wait_until(pages.up(page), 10, what)
    wait(0.8)
end

-- Fits the window and shows no text on text; pictured as `name`. A tab's controls differ from the
-- page's first tab, so a `tab` is not held to what the first tab could reach.
local function inspect(part, name, tab)
    local first = fit.seen[part]
    if tab then fit.seen[part] = nil end
    fit.check(part, name .. " on the whole screen")
    if tab then fit.seen[part] = first end
    check.page(name .. " on the whole screen", 2)
    shot("whole_" .. name)
end

real({ { "resize", display_w, display_h } })
wait_until(function()
    local now_w, now_h = window()
    return now_w == display_w and now_h == display_h
end, 10, "the window on the whole screen")
at_rest("MainPage", "the main page on the whole screen")
inspect("/MainPage/", "MainPage")

local function walk(rows)
    for _, row in ipairs(rows) do
        if row.show then row.show() else real({ { "click", row.open } }) end
        at_rest(row.page, row.page .. " on the whole screen")
        inspect(row.part or ("/" .. row.page .. "/"), row.page)
        for _, tab in ipairs(row.tabs or {}) do
            real({ { "click", tab[1] } })
            at_rest(tab[2], tab[2] .. " on the whole screen")
            inspect(row.part or ("/" .. row.page .. "/"), tab[2], true)
        end
        real({ { "click", row.close } })
        local gone = row.part and row.part:match("^/(.-)/$") or row.page
        wait_until(function() return not visible(gone) end, 10, gone .. " to close on the whole screen")
        at_rest("MainPage", "the main page after " .. row.page)
    end
end
walk(tour)

-- The campaign map and a mission's briefing: a real click on the first mission opens its dialog,
-- the dialog's briefing button the briefing; its close leaves the dialog, a click on the sea
-- beside it closes that, and the map's back button leads home.
real({ { "click", "MainPage/Bottom/Btns/Map" } })
at_rest("MapUIPage", "the map on the whole screen")
local first_mission = "MapUI/UIMapBuildingMgr/p1/TapTweenLayer/ForBubble"
wait_until(function() return visible(first_mission) and not visible("MapMaskPage") end, 15, "the missions on the map")
wait(0.5)
inspect("/MapUIPage/", "MapUIPage")
real({ { "click", first_mission } })
wait_until(function() return visible("MapDialog_Common/BKG/Info") end, 10, "the mission's dialog")
wait(0.8)
inspect("/MapDialog_Common/", "MapDialog_Common")
real({ { "click", "MapDialog_Common/BKG/Info" } })
at_rest("PopPage_MapBattleInfo", "the briefing on the whole screen")
inspect("/PopPage_MapBattleInfo/", "PopPage_MapBattleInfo")
real({ { "click", "PopPage_MapBattleInfo/Frame/Panel/Body/Close" } })
wait_until(function() return not visible("PopPage_MapBattleInfo") and pages.settled() end, 10, "the briefing to close")
real({ { "point", 40, display_h - 40 } })
wait_until(function() return not visible("MapDialog_Common/BKG/Info") end, 10, "the dialog closed by a click beside it")
real({ { "click", "MapUIPage/BackButton" } })
at_rest("MainPage", "the main page after the map")

-- A pilot of level 10, for whom the store and the laboratory are open: both by real clicks on the
-- whole screen again, with the laboratory's tab and the store's discount and privilege tabs.
seed_res("exp", 3000)
restart()
guest_login.again()
wait_until(function() return visible("MainPage") or visible("PopPage_LevelUpPage") end, 40, "the hangar after the restart")
if visible("PopPage_LevelUpPage") then dofile(here .. "../walks/lib/level_up.lua").close() end
real({ { "resize", display_w, display_h } })
wait_until(function()
    local now_w, now_h = window()
    return now_w == display_w and now_h == display_h
end, 10, "the window on the whole screen after the restart")
at_rest("MainPage", "the main page after the restart")
walk({
    { open = "MainPage/Bottom/Btns/Alteration", page = "PopPage_TechPage", close = Alteration .. "FullScreenTop/BackButton",
      part = "/PopPage_Alteration/", tabs = { { Alteration .. "ButtonGroup/BKG3", "Equipment_Create" } } },
    { open = "MainPage/Top/Economy/EconomyItem_0/Gold", page = "Store_Discount", close = "PopPage_Store/Top/BackButton",
      part = "/PopPage_Store/",
      tabs = { { "PopPage_Store/ButtonGroup/Tab3", "Store_Senior" } } },
})
