-- Follows the floating text tip through its rise, a quarter of a second at a time, and fails if it
-- ever shares area with the element at `path` (named `what` in the failure).
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/lib/"
local screen = dofile(here .. "screen.lua")

return function(path, what, seconds)
    for _ = 1, math.max(1, math.floor((seconds or 1.5) / 0.25)) do
        local tip, other = screen.rect("TipsParent/TipsTemplate"), screen.rect(path)
        assert(not screen.overlap(tip, other),
               string.format("the tip (bottom %.0f, top %.0f) runs into %s (bottom %.0f, top %.0f)", tip.bottom,
                             tip.top, what, other.bottom, other.top))
        wait(0.25)
    end
end
