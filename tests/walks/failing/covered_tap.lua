-- Must fail: a tap on a covered button, not caught, ends the walk with a non-zero exit.
local canvas = ui.canvas("C")
ui.button(canvas, "Under", "Under", { w = 200, h = 100 }, function() end)
ui.panel(canvas, "Over", { w = 300, h = 200 })
tap("Under")
