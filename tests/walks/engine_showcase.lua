-- The engine showcase: a generated plane flies low over the landscape under the wing-roster
-- pop-up. The walk picks pilots by their Latin, Cyrillic and Chinese names, drags the list, types
-- into the message field, presses the main action, finds the hangar's own main button out of
-- reach under the dimmer, and photographs the scene at 16:9, 4:3 and 21:9.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local scene = dofile(here .. "lib/showcase_scene.lua")
local EventSystem = host.type("engine::EventSystem")

window_size(1920, 1080)
scene.fly(1)
assert(text_of("Popup/Title") == "Wing roster")
assert(scene.row_on(1), "the first pilot starts chosen")

-- A tap on a name chooses that pilot, and only that one.
tap("Ирина Соколова")
wait_until(function() return scene.row_on(2) end, 1, "the second pilot is chosen")
assert(not scene.row_on(1))
tap("林晓风")
wait_until(function() return scene.row_on(3) end, 1, "the third pilot is chosen")
assert(not scene.row_on(2))

-- Dragging the list up brings its last pilots into view; it glides a little after the release.
local start = scene.content:GetAnchoredPosition().y
local from = find("Content/Row4"):GetTransform():GetPosition()
drag("Content/Row4", { x = from.x, y = from.y + 380 }, 0.4)
scene.fly(1)
local scrolled = scene.content:GetAnchoredPosition().y
assert(scrolled > start + 250, "the list scrolled by " .. (scrolled - start))
tap("王海鹰")
wait_until(function() return scene.row_on(9) end, 1, "the last pilot is chosen")

-- Typing: Cyrillic, Chinese and Latin in one message, ended with Return.
tap("Popup/Message")
wait_until(function() return scene.field:IsFocused() end, 1, "the field takes the keyboard")
type("Привет, 僚机! Go low")
wait(0.1)
assert(text_of("Popup/Message/Text") == "Привет, 僚机! Go low", text_of("Popup/Message/Text"))
key("Return")
wait_until(function() return not scene.field:IsFocused() end, 1, "Return ends the edit")

-- The main action is within reach; the hangar's button under the dimmer is not.
tap("Launch")
assert(EventSystem.Current():GetCurrentSelectedGameObject():GetName() == "Launch")
assert(visible("Hangar/Fight"))
expect_fail(function() tap("Hangar/Fight") end, "Dimmer")

scene.fly(0.5)
shot("wide_16x9")
window_size(1440, 1080)
scene.fly(0.5)
shot("square_4x3")
window_size(2520, 1080)
scene.fly(0.5)
shot("ultrawide_21x9")
