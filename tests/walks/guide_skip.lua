-- A new pilot who has had enough of the hangar lessons: after the name, the welcome gift and the
-- first attack from the campaign map, the guide points at the map's chest button, and the player
-- skips there. The mask goes, the stages from the chest to the weapons are complete on the client
-- and, after a new login, on the server, and the map takes the player's drags again.
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pages = dofile(here .. "lib/pages.lua")
local pilot = dofile(here .. "lib/pilot.lua")
local steps = dofile(here .. "lib/guide_steps.lua")

launch_game()
guided_accounts(true)
login.keep_start_up = true
login()

-- Stages 1 to 3: the name, the welcome gift and the way to the first attack.
steps.to_the_attack("Marlow")

-- The attack flies the first mission; its win brings the player back to the map.
pilot.fight(function() steps.tap_hole("MapDialog_Common/BKG/Btn", "the attack") end, nil, nil, "the first attack", "s3_battle")
wait_until(steps.at(400), 40, "the chest's line back on the map")
steps.read("s4_get_chest")
wait_until(steps.at(401), 5, "the chest step")
steps.hole("s4_chest_button", "MapUIPage/Right/Chest", 401)

-- The skip, at the chest button.
assert(visible("HangarGuider/Skip"), "the skip button at a stage that may be skipped")
pages.tap("HangarGuider/Skip", "the skip button")
wait_until(pages.up("ConfirmPage/Frame/Panel/Body/Two/Right"), 5, "the skip question")
dofile(here .. "lib/shapes.lua").shots("s4_skip_question")
pages.tap("ConfirmPage/Frame/Panel/Body/Two/Right", "the skip")
wait_until(function() return not visible("ConfirmPage") end, 5, "the question closed")
wait(1)
assert(not visible("PopPage_HotAreaMask"), "the mask has gone")
assert(not visible("HangarGuider/Skip"), "the skip button has gone")
assert(steps.step() == 0, "the guide stands at no step")
local Utils = host.type("Zarn::TutorialUtils")
local Stage = { OpenChest = 4, RefitPlane = 5, UpgradeTech = 6, SwitchPlane = 7, PilotAcademy = 8, SwitchWeapon = 9 }
for name, value in pairs(Stage) do
    assert(Utils.IsComplete(value), name .. " is complete after the skip")
end
assert(not Utils.IsComplete(13), "a later stage is not skipped with them")

-- The map takes a drag again: its camera moves.
local cam = component("MapUI", "Zarn::ViewMapController")
local before = cam:CameraPosition()
drag("MapUI", { x = 300, y = 500 }, 0.5)
wait(2)
local after = cam:CameraPosition()
assert(math.abs(after.x - before.x) + math.abs(after.y - before.y) > 0.5, "a drag moves the map again")
shot("s4_map_after_skip")

-- A new login repeats none of the skipped stages: the server has them complete too.
restart()
login.again()
wait(3)
assert(steps.step() == 0 or steps.step() >= 1000, "a new login starts none of the skipped stages")
for name, value in pairs(Stage) do
    assert(Utils.IsComplete(value), name .. " is complete at the next login")
end
