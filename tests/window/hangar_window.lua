-- The hangar in a real window on a screen of its own size (CW_DISPLAY_SIZE): the window opens
-- within the screen, and at 4:3, 16:9 and 21:9, each as large as the screen allows and reached by
-- resizing the window as a player does, the main page, the settings, the chest slots and the refit
-- page lay out whole, with no control running into another or off the window, and open and close
-- by real clicks; the real back key asks before the game quits. The harness (window_steps_test.py) gives the real input
-- each step asks for; without it the same steps go through the driver.

host.patch("Zarn::Level1", "HotfixCheck", function(self) end)

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/window/"
local guest_login = dofile(here .. "../walks/lib/guest_login.lua")
local fit = dofile(here .. "../walks/lib/fit.lua")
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

-- Real input for one step: { "click", path }, { "key", name }, { "resize", w, h }.
local function real(actions)
    if not steps then
        for _, action in ipairs(actions) do
            if action[1] == "click" then tap(action[2])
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
