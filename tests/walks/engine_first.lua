-- The engine's first walk: a panel over the first look at the world, with a button that changes
-- a label, a second button that a panel covers (tapping it must fail), and pictures at 16:9 and
-- 4:3.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
-- Every picture this walk takes is checked for overlaps (lib/page_check.lua).
dofile(here .. "lib/screen.lua")

local canvas = ui.canvas("WalkCanvas")
local panel = ui.panel(canvas, "Panel", { x = 0, y = 0, w = 900, h = 520, color = { 0.1, 0.14, 0.22, 0.85 } })
local label = ui.label(panel, "Status", "Not tapped yet", { x = 0, y = 170, w = 800, h = 80,
                                                           color = { 1, 1, 1, 1 } })
ui.button(panel, "GoButton", "Go", { x = -200, y = 0, w = 280, h = 110 }, function()
    label:SetText("Tapped")
end)
ui.button(panel, "Hidden", "Hidden", { x = 200, y = 0, w = 280, h = 110 }, function()
    label:SetText("Should not happen")
end)
-- The cover comes from a small template in the content format, placed through the binding.
local cover = ui.template(panel, [[
  <Object name="Cover"><RectTransform _sizeDelta="340,170"/><UIImage _color="#993333E6"/></Object>]])
host.type("engine::RectTransform").Of(cover):SetAnchoredPosition({ x = 200, y = -10 })

wait(0.1)
assert(text_of("WalkCanvas/Panel/Status") == "Not tapped yet")

-- By path, then the label shows what the button did.
tap("WalkCanvas/Panel/GoButton")
wait_until(function() return text_of("Status") == "Tapped" end, 1, "the label reads Tapped")

-- By visible text, through the same hit test.
label:SetText("Again")
tap("Go")
wait_until(function() return text_of("Status") == "Tapped" end, 1, "the label reads Tapped again")

-- The covered button is there and visible, but a tap at its centre reaches the cover.
assert(exists("WalkCanvas/Panel/Hidden") and visible("WalkCanvas/Panel/Hidden"))
expect_fail(function() tap("WalkCanvas/Panel/Hidden") end, "Cover")
assert(text_of("Status") == "Tapped")

-- A hidden button fails too, and so does a name nothing has.
find("WalkCanvas/Panel/GoButton"):SetActive(false)
expect_fail(function() tap("WalkCanvas/Panel/GoButton") end, "hidden")
find("WalkCanvas/Panel/GoButton"):SetActive(true)
expect_fail(function() tap("No such thing") end, "nothing on screen")

-- What needs the server fails loudly until there is one.
expect_fail(function() spawn_client() end, "needs the local server")

-- Game state through the binding: the objects and the game's own clock, which runs on the
-- driver's fixed steps.
assert(find("Panel/GoButton"):GetName() == "GoButton")
assert(label:GetText() == text_of("Status"))
local Time = host.type("engine::Time")
assert(math.abs(Time.UnscaledDeltaTime() - 1 / 60) < 1e-4, "one fixed step a frame")
local before = Time.GameTime()
wait(1)
assert(math.abs(Time.GameTime() - before - 1) < 0.02, "a second of game time passed")

shot("wide_16x9")
window_size(1024, 768)
shot("square_4x3")
