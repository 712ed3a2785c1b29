-- The size of what a player taps, in canvas units (1920 × 1080 whatever the window), against the
-- design's least touch target.
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/lib/"
local screen = dofile(here .. "screen.lua")

local touch = { least = 88 }

local function holds(text, part)
    return text:find(part, 1, true) ~= nil
end

-- Width and height of the element at `path` on the canvas.
function touch.size(path)
    local r = screen.rect(path)
    return r.width, r.height
end

-- The controls on screen whose path holds `part` that are smaller than the least target either
-- way, as "path w×h" lines; paths holding one of `except` are left out.
function touch.small(part, except)
    local found = {}
    for _, control in ipairs(controls()) do
        local skip = not holds(control.path, part or "")
        for _, other in ipairs(except or {}) do
            skip = skip or holds(control.path, other)
        end
        if not skip then
            local w, h = touch.size(control.path)
            if w < touch.least - 0.5 or h < touch.least - 0.5 then
                found[#found + 1] = string.format("%s %.0f×%.0f", control.path, w, h)
            end
        end
    end
    return found
end

-- Fails naming every control whose path holds `part` that is too small to tap.
function touch.check(part, except)
    local found = touch.small(part, except)
    assert(#found == 0, "controls under the least touch target of " .. touch.least .. " units: " ..
           table.concat(found, ", "))
end

return touch
