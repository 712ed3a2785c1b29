-- Must fail: in the showcase the hangar's main button lies under the pop-up's dimmer, so a tap
-- on it, not caught, ends the walk with a non-zero exit.
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/failing/"
dofile(here .. "../lib/showcase_scene.lua")
tap("Hangar/Fight")
