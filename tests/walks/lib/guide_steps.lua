-- The hangar guide's steps as a player meets them: the guide's lines read on by a tap, and the
-- finger steps, where only a tap inside the mask's hole reaches the control. `hole(name, path)`
-- waits for the finger on the control at the path, checks that the control lies inside the hole,
-- that a tap beside it changes nothing and that the finger points at it, and pictures the hole in
-- the three window shapes; `tap_hole(path)` then taps the control.
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/lib/"
local pages = dofile(here .. "pages.lua")
local shapes = dofile(here .. "shapes.lua")

local steps = {}
local Guider = host.type("Zarn::HangarGuider")
local Mask = "PopPage_HotAreaMask"

function steps.guide()
    return Guider.Inst()
end

-- The step the guide stands at, as its number (a stage times 100 plus its index).
function steps.step()
    if not Guider.Exist() then return 0 end
    return tonumber(Guider.Inst():Step()) or 0
end

function steps.at(step)
    return function() return steps.step() == step end
end

-- Every story line of the guide, read on by taps on the dialog until it has gone.
function steps.read(name)
    wait_until(pages.up("StoryDialog_View/Mask"), 10, "the guide's dialog")
    wait(0.8)
    shapes.shots(name)
    for _ = 1, 6 do
        if not visible("StoryDialog_View/Mask") then break end
        pages.tap("StoryDialog_View/Mask", "the guide's line")
        wait(0.8)
    end
    wait_until(function() return not visible("StoryDialog_View/Mask") end, 5, "the guide's dialog closed")
end

local function mask()
    return component(Mask, "ZarnGUI::PopPage_HotAreaMask")
end

-- Whether the finger's box reaches to the control's: the hand points at it from beside it.
local function points_at(path)
    local hand, target = drawn("Tutorial_ClickItem/Target/Anchor/Finger"), drawn(path)
    local reach = 60
    return hand.right >= target.left - reach and hand.left <= target.right + reach
        and hand.top >= target.bottom - reach and hand.bottom <= target.top + reach
end

-- Whether nothing but the control in the hole (and the skip button) takes a tap.
local function controls_only(path)
    for _, c in ipairs(controls()) do
        local inside = c.path:sub(-#path) == path or c.path:find(path .. "/", 1, true) ~= nil
        if not inside and not c.path:find("HangarGuider/Skip", 1, true) then
            print("a tap reaches " .. c.path .. " beside the hole")
            return false
        end
    end
    return true
end

-- Waits for the hole over the control, checks it and pictures it.
function steps.hole(name, path, step)
    wait_until(function()
        local m = mask()
        return visible(Mask .. "/Mask") and m ~= nil and m:Target() ~= nil and pages.settled()
    end, 10, name .. ": the hole")
    wait(0.6)
    local target = component(path, "engine::RectTransform")
    assert(target ~= nil, name .. ": no control at " .. path)
    assert(mask():Target() == target, name .. ": the hole lies over " .. path)
    assert(visible("Tutorial_ClickItem/HotArea"), name .. ": the frame around the control")
    assert(points_at(path), name .. ": the finger points at the control")
    -- A tap on the screen's top-right corner, outside the hole and away from the skip button, does nothing.
    local before = steps.step()
    swipe({ x = 1268, y = 708 }, { x = 1268, y = 708 }, 0.05)
    wait(0.3)
    assert(steps.step() == before, name .. ": a tap outside the hole moved the guide")
    -- In every window shape the hole and the finger keep to the control.
    for _, shape in ipairs(shapes.list) do
        window_size(shape[2], shape[3])
        wait(0.5)
        assert(points_at(path), name .. " at " .. shape[1] .. ": the finger points at the control")
        assert(controls_only(path), name .. " at " .. shape[1] .. ": only the control in the hole takes a tap")
        shot(name .. "_" .. shape[1])
    end
    window_size(1280, 720)
    wait(0.3)
    if step then assert(steps.step() == step, name .. ": the guide stands at " .. step) end
end

-- The tap itself is hit-tested: it fails unless the control, inside the hole, takes it.
function steps.tap_hole(path, what)
    pages.tap(path, what)
end

-- The path of the control under the mask's hole, from its page down, as the walks name controls.
function steps.hole_path()
    local m = mask()
    local target = m and m:Target()
    if target == nil then return nil end
    local names, at = {}, target:GetGameObject():GetTransform()
    while at ~= nil do
        local name = at:GetName()
        if name == "BaseParent" or name == "PopParent" or name == "TipParent" then break end
        table.insert(names, 1, name)
        at = at:GetParent()
    end
    return table.concat(names, "/")
end

-- A finger step: the guide at `step`, the hole over the control that the guide names (or the
-- control at `path`), checked and pictured, then the tap.
function steps.finger(name, step, path)
    wait_until(steps.at(step), 20, name .. ": the guide at " .. step)
    if path == nil then
        wait_until(function() return steps.hole_path() ~= nil end, 10, name .. ": the hole")
        path = steps.hole_path()
    end
    steps.hole(name, path, step)
    steps.tap_hole(path, name)
end

-- A dialog step, read to its end.
function steps.dialog(name, step)
    wait_until(steps.at(step), 20, name .. ": the guide at " .. step)
    steps.read(name)
end

-- A number as the English texts write it: 6000 as "6,000".
local function grouped(n)
    local text = tostring(math.floor(n))
    local out = text:reverse():gsub("(%d%d%d)", "%1,"):reverse()
    return (out:gsub("^,", ""))
end

-- The reward summary's "You now have" line names the gold and diamonds the player holds now.
function steps.totals_hold(what)
    local User = host.type("Zarn::UserProfile")
    local line
    for _, t in ipairs(texts()) do
        if t.path:match("PopPage_ChestBalance/.*Totals$") then line = t.text end
    end
    assert(line ~= nil, what .. ": the summary's totals line")
    for _, held in ipairs({ User.Inst():Gold(), User.Inst():Diamond() }) do
        assert(line:find(grouped(held), 1, true), what .. ": \"" .. line .. "\" names " .. grouped(held))
    end
end

-- A new pilot's first three lessons, to the map's attack button: the welcome and the name (typed
-- as `name`), the welcome gift (after leaving the game on its page and signing in again with
-- `quit_at_gift`, when given), and the way from the main page's campaign button to the first
-- mission's building, each hole checked; the guide then stands at the attack (303).
function steps.to_the_attack(name, quit_at_gift)
    local chest_summary = dofile(here .. "chest_summary.lua")
    wait_until(steps.at(101), 20, "the guide's welcome")
    steps.read("s1_welcome")
    wait_until(pages.up("Setting_ChangeNamePage/Frame/Panel/Body/Name"), 10, "the naming page")
    tap("Setting_ChangeNamePage/Frame/Panel/Body/Name")
    type(name)
    wait(0.6)
    pages.tap("Setting_ChangeNamePage/Frame/Panel/Body/Actions/Ok")
    if pcall(wait_until, pages.up("ConfirmPage/Frame/Panel/Body/One/Center"), 3, "the name confirmation") then
        pages.tap("ConfirmPage/Frame/Panel/Body/One/Center")
    end
    local User = host.type("Zarn::UserProfile")
    wait_until(steps.at(200), 15, "the gift's line")
    local gold_before = User.Inst():Gold()
    steps.read("s2_gift")
    wait_until(pages.up("PopPage_ChestBalance"), 10, "the welcome gift")
    -- The page's totals hold the gift it shows, as the top bar does once it closes.
    assert(User.Inst():Gold() > gold_before, "the welcome gift is paid by the time its page is up")
    steps.totals_hold("the welcome gift")
    if quit_at_gift then
        -- The player leaves the game on the gift's page: the next login shows it again, and the
        -- gift is paid once.
        wait(1)
        local gold, gems = User.Inst():Gold(), User.Inst():Diamond()
        restart()
        quit_at_gift()
        -- The gift's line has been read: the guide comes back on its page, not on the line.
        wait_until(pages.up("PopPage_ChestBalance"), 30, "the welcome gift again")
        assert(not visible("StoryDialog_View"), "the gift's line is not said again once the gift is taken")
        shot("s2_gift_again")
        wait(1)
        assert(User.Inst():Gold() == gold and User.Inst():Diamond() == gems, "the welcome gift is paid once")
        steps.totals_hold("the welcome gift again")
    end
    chest_summary.close("s2_gift_rewards", "the welcome gift closed")
    wait_until(steps.at(300), 15, "the attack's line")
    steps.read("s3_enemy_attack")
    steps.hole("s3_map_button", "MainPage/Bottom/Btns/Map", 301)
    steps.tap_hole("MainPage/Bottom/Btns/Map")
    wait_until(steps.at(302), 15, "the map's building step")
    wait_until(function() return visible("Tutorial_ClickItem") end, 20, "the finger on the map's building")
    -- The finger hangs under the building it points at, and moves with the map.
    local hung = find("Tutorial_ClickItem"):GetTransform():GetParent()
    assert(hung:GetName() == "ForBubble", "the finger hangs on a building's tap area")
    local building = "MapUI/UIMapBuildingMgr/" .. hung:GetParent():GetParent():GetName() .. "/TapTweenLayer/ForBubble"
    steps.hole("s3_map_building", building, 302)
    steps.tap_hole(building, "the guide's building")
    wait_until(steps.at(303), 10, "the attack step")
    steps.hole("s3_attack", "MapDialog_Common/BKG/Btn", 303)
end

return steps
