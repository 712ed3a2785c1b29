-- The showcase scene in a real window, answering real input: the test that starts this walk
-- reads where the targets are from the file named by CW_WINDOW_TARGETS, then moves and clicks
-- the X server's mouse and types on its keyboard. The walk only waits for what those events do.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/window/"
local scene = dofile(here .. "../walks/lib/showcase_scene.lua")

scene.fly(0.5)

-- The overlay canvas sits at the centre of the screen, in pixels from the bottom left.
local centre = find("/Showcase"):GetTransform():GetPosition()
local width, height = math.floor(centre.x * 2 + 0.5), math.floor(centre.y * 2 + 0.5)
-- Window pixels from the top left, as the X server counts them.
local function at(path)
    local p = find(path):GetTransform():GetPosition()
    return math.floor(p.x + 0.5), math.floor(height - p.y + 0.5)
end
local targets = assert(os.getenv("CW_WINDOW_TARGETS"), "CW_WINDOW_TARGETS names the targets file")
local out = assert(io.open(targets .. ".part", "w"))
out:write(string.format("size %d %d\n", width, height))
out:write(string.format("row %d %d\n", at("Content/Row2")))
out:write(string.format("field %d %d\n", at("Popup/Message")))
out:close()
assert(os.rename(targets .. ".part", targets))

wait_until(function() return scene.row_on(2) end, 30, "a real click chooses the second pilot")
assert(not scene.row_on(1))
wait_until(function() return scene.field:IsFocused() end, 30, "a real click focuses the field")
wait_until(function() return text_of("Popup/Message/Text") == "Mayday 42" end, 30,
           "real keys type the message")
wait_until(function() return not scene.field:IsFocused() end, 30, "the real Return key ends the edit")
shot("real_window")
