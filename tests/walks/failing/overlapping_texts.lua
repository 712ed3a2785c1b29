-- Must fail: a picture of two labels drawn over each other fails at the picture, naming both.
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/failing/"
dofile(here .. "../lib/screen.lua")
local canvas = ui.canvas("C")
ui.panel(canvas, "Plate", { w = 800, h = 300, color = { 0.07, 0.13, 0.23, 1 } })
ui.label(canvas, "First", "Cannon damage", { x = 0, y = 10, w = 600, h = 60, color = { 1, 1, 1, 1 } })
ui.label(canvas, "Second", "Missile damage", { x = 20, y = 0, w = 600, h = 60, color = { 1, 1, 1, 1 } })
shot("overlap")
