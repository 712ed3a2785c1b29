-- Must fail: a figure with a unit and no name ("60 ms") fails at the picture; named, it passes.
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/failing/"
dofile(here .. "../lib/screen.lua")
local canvas = ui.canvas("C")
ui.panel(canvas, "Plate", { w = 800, h = 300, color = { 0.07, 0.13, 0.23, 1 } })
local label = ui.label(canvas, "Figure", "Ping 60 ms", { w = 600, h = 60, color = { 1, 1, 1, 1 } })
shot("named")
label:SetText("60 ms")
shot("bare")
