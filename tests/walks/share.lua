-- Sharing a snapshot of a plane: from the close-up a new pilot snaps the starter plane, the share
-- page shows the picture, and Share saves it to the player's pictures folder and says so; the
-- first share pays its diamonds once, so a second share pays nothing more. The close-up and the
-- share page are pictured in the window's three shapes.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pages = dofile(here .. "lib/pages.lua")
local shapes = dofile(here .. "lib/shapes.lua")
local texts = dofile(here .. "lib/texts.lua")
dofile(here .. "lib/page_check.lua").allow("TipsParent/TipsTemplate/Label", ".+", "a tip over the page it answers")
dofile(here .. "lib/page_check.lua").allow(".+", "TipsParent/TipsTemplate/Label", "a tip over the page it answers")
local User = host.type("Zarn::UserProfile")
local Share = host.type("Zarn::ShareMgr")

launch_game()
login()

local function diamonds() return User.Inst():Diamond() end
local function tip_says(key)
    return function()
        return visible("TipsParent/TipsTemplate/Label") and text_of("TipsParent/TipsTemplate/Label") == texts.say(key)
    end
end
local function file_exists(path)
    local file = io.open(path, "rb")
    if not file then return false end
    local size = file:seek("end")
    file:close()
    return size > 0
end

pages.tap("MainPage/Bottom/Btns/CloseUp")
wait_until(pages.up("CloseUpPage"), 5, "the close-up")
assert(visible("CloseUpPage/Actions/Capture"), "the close-up offers a snapshot")
shapes.shots("close_up")

local before = diamonds()

pages.tap("CloseUpPage/Actions/Capture")
wait_until(pages.up("SharePage"), 5, "the share page")
local page = component("SharePage", "ZarnGUI::SharePage")
-- The reward of the misc table; the Global region does not show it on the page.
local reward = page:Count()
assert(reward > 0, "a first share pays diamonds")
shapes.shots("share")

pages.tap("SharePage/Frame/Panel/Body/Actions/Share", "Share")
wait_until(tip_says("PictureSaved"), 5, "the tip that the picture was saved")
shot("shared")
local saved = Share.PicturesFolder() .. "/" .. page:LocalImagePath()
assert(page:LocalImagePath():match("^%x+%.jpg$"), "the picture is saved under a fresh name: " .. page:LocalImagePath())
assert(file_exists(saved), "the picture is saved in the pictures folder: " .. saved)
do
    local file = io.open(saved, "rb")
    local head = file:read(2)
    file:close()
    assert(head == "\255\216", "the saved picture is a JPEG")
end
wait_until(function() return diamonds() == before + reward end, 10, "the first share's diamonds")
assert(User.Inst():SharedPlane() == 1, "the share is recorded")

-- A second share of the same picture reuses the saved file and pays nothing more.
wait(1)
pages.tap("SharePage/Frame/Panel/Body/Actions/Share", "Share again")
wait_until(tip_says("PictureSaved"), 5, "the second share's tip")
wait(1)
assert(diamonds() == before + reward, "a second share pays nothing: " .. diamonds())
assert(server_call("SharedPlaneSuccess").Diamond == nil, "the server pays a reported share only once")

pages.tap("SharePage/Frame/Panel/Body/Close", "the share page's close button")
wait_until(function() return not visible("SharePage") end, 5, "the share page closed")
wait_until(pages.up("CloseUpPage"), 5, "the close-up again")
pages.tap("CloseUpPage/Top/Back")
wait_until(pages.up("MainPage"), 5, "the main page after the share")
