-- Whether a page keeps its layout on a window of any shape: every control it offers is whole on
-- the window, none runs into another, and the same controls can be reached as on the first shape
-- the page was seen at. Named elements that are not controls (a balance, a row of tabs) can be
-- added to the ones that must stand clear of each other.
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/lib/"
local screen = dofile(here .. "screen.lua")

local fit = { seen = {} }

local function holds(text, part)
    return text:find(part, 1, true) ~= nil
end

-- Whether one path lies inside the other (a button's own parts do not count against it).
local function nested(a, b)
    return holds(a, b .. "/") or holds(b, a .. "/")
end

-- Sharing more than a pixel of area; touching edges or a hairline do not count.
local function runs_into(a, b)
    local w = math.min(a.right, b.right) - math.max(a.left, b.left)
    local h = math.min(a.top, b.top) - math.max(a.bottom, b.bottom)
    return w > 1 and h > 1
end

-- The part of a control that shows: an item of a scroll list is cut to its viewport.
local function shown(path)
    local r = screen.world(path)
    local viewport = path:match("^(.*/Viewport)/")
    if viewport == nil then
        return r
    end
    local v = screen.world(viewport)
    return { left = math.max(r.left, v.left), right = math.min(r.right, v.right), bottom = math.max(r.bottom, v.bottom),
             top = math.min(r.top, v.top) }
end

-- Checks the page whose controls' paths hold `part`; `what` names the moment in failures, and
-- `also` lists further elements that must stand clear of the controls and of each other.
-- Returns the number of controls checked.
function fit.check(part, what, also)
    local window = screen.world("/UIParent")
    local placed, reached = {}, {}
    for _, control in ipairs(controls()) do
        if holds(control.path, part) then
            placed[#placed + 1] = { path = control.path, rect = shown(control.path) }
            reached[control.path] = true
        end
    end
    for _, path in ipairs(also or {}) do
        -- A named element that is a control too is already counted.
        local counted = false
        for _, control in ipairs(placed) do
            if control.path == path or control.path:sub(-#path - 1) == "/" .. path then counted = true end
        end
        if visible(path) and not counted then
            placed[#placed + 1] = { path = path, rect = screen.world(path) }
        end
    end
    for i, a in ipairs(placed) do
        local r = a.rect
        assert(r.left >= window.left - 1 and r.right <= window.right + 1 and r.bottom >= window.bottom - 1 and
                   r.top <= window.top + 1,
               string.format("%s: %s (%.0f..%.0f x %.0f..%.0f) runs off the %.0f x %.0f window", what, a.path, r.left,
                             r.right, r.bottom, r.top, window.width, window.height))
        for j = i + 1, #placed do
            local b = placed[j]
            assert(nested(a.path, b.path) or not runs_into(r, b.rect),
                   string.format("%s: %s runs into %s", what, a.path, b.path))
        end
    end
    -- What could be reached on the first shape can be reached on this one too.
    local first = fit.seen[part]
    if first == nil then
        fit.seen[part] = reached
    else
        for path in pairs(first) do
            assert(reached[path], what .. ": " .. path .. " can no longer be reached")
        end
    end
    return #placed
end

return fit
