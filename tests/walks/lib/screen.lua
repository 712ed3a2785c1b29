-- Where laid-out elements stand on the screen. An element is a path or an object; its rectangle
-- is { left, right, bottom, top, width, height }, in canvas units (1920 × 1080 whatever the
-- window) from `screen.rect`, or in world units (the window's pixels) from `screen.world` for the
-- checks whose margins were written in pixels.
local Rect = host.type("engine::RectTransform")
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/lib/"

local screen = {}

-- Every picture a walk takes is of a page a player sees: once it is drawn, the page is checked
-- for texts over texts and over controls (page_check.lua).
if not rawget(_G, "page_checked_shot") then
    local check = dofile(here .. "page_check.lua")
    local take = shot
    rawset(_G, "page_checked_shot", true)
    shot = function(name)
        local path = take(name)
        check.page("the picture " .. name, 2)
        return path
    end
end

-- (`type` is the walk's typing step here, so a path is told by being its own string.)
local function object_of(element)
    if tostring(element) == element then
        return find(element)
    end
    return element
end

local function has(object, typeName)
    for i = 0, object:ComponentCount() - 1 do
        if tostring(object:ComponentAt(i)):find(typeName .. ":", 1, true) == 1 then
            return true
        end
    end
    return false
end

local function is_canvas(object)
    return has(object, "engine::Canvas")
end

-- The outermost canvas above the object (a battle's canvas stands under its scene's root, which
-- is not scaled with it).
local function canvas_of(object)
    local found = nil
    local t = object:GetTransform()
    while t ~= nil do
        if is_canvas(t:GetGameObject()) then
            found = t:GetGameObject()
        end
        t = t:GetParent()
    end
    return assert(found, object:GetName() .. " stands on no canvas")
end

-- The page the object stands on: a page wider than a squarer screen is shrunk as a whole, and
-- its layout's units are its own, not the canvas's.
local function page_of(object)
    local t = object:GetTransform()
    while t ~= nil do
        if has(t:GetGameObject(), "Zarn::PageFit") then
            return t:GetGameObject()
        end
        t = t:GetParent()
    end
    return nil
end

local function measure(element, canvas)
    local object = object_of(element)
    local r, t = Rect.Of(object):GetRect(), object:GetTransform()
    local a = t:TransformPoint({ x = r.x, y = r.y, z = 0 })
    local b = t:TransformPoint({ x = r.x + r.width, y = r.y + r.height, z = 0 })
    local unit = { x = 1, y = 1 }
    if canvas then
        unit = (page_of(object) or canvas_of(object)):GetTransform():GetLossyScale()
    end
    local left, right = math.min(a.x, b.x) / unit.x, math.max(a.x, b.x) / unit.x
    local bottom, top = math.min(a.y, b.y) / unit.y, math.max(a.y, b.y) / unit.y
    return { left = left, right = right, bottom = bottom, top = top, width = right - left, height = top - bottom }
end

-- The element's rectangle on its canvas, in canvas units.
function screen.rect(element)
    return measure(element, true)
end

-- The element's rectangle in world units.
function screen.world(element)
    return measure(element, false)
end

-- The shown children of a row or column that reach outside it by more than a unit, as "name
-- (N units out)" lines: a layout box too small for what it holds lets its items run past its
-- edge into what stands beside it.
function screen.overrun(path)
    local box, out = screen.rect(path), {}
    local node = find(path):GetTransform()
    for i = 0, node:ChildCount() - 1 do
        local child = node:GetChild(i):GetGameObject()
        if child:IsActiveInHierarchy() then
            local r = screen.rect(child)
            local past = math.max(box.left - r.left, r.right - box.right, box.bottom - r.bottom, r.top - box.top)
            if past > 1 then out[#out + 1] = string.format("%s (%.0f units out)", child:GetName(), past) end
        end
    end
    return out
end

-- Whether two rectangles share any area (touching edges do not).
function screen.overlap(a, b)
    return a.left < b.right and b.left < a.right and a.bottom < b.top and b.bottom < a.top
end

-- The room from `a` to `b`: along "x" from a's right edge to b's left edge, along "y" from a's
-- bottom edge down to b's top edge. Negative where they overlap that way, or `b` lies on the
-- other side.
function screen.gap(a, b, axis)
    if axis == "x" then
        return b.left - a.right
    end
    assert(axis == "y", "a gap is along x or y, not " .. tostring(axis))
    return a.bottom - b.top
end

-- How a text reads on the plate under it, as the contrast ratio of their colours (1 to 21; 7 and
-- above reads at a glance): each colour is laid over black by its alpha and the fading of the
-- canvas groups above it, as a plate over the night sky would be at its worst.
local function luminance(c)
    local function channel(v)
        return v <= 0.03928 and v / 12.92 or ((v + 0.055) / 1.055) ^ 2.4
    end
    return 0.2126 * channel(c.r * c.a) + 0.7152 * channel(c.g * c.a) + 0.0722 * channel(c.b * c.a)
end

function screen.shown_colour(path, class)
    local c = component(path, class):GetColor()
    local fade = host.type("engine::CanvasGroup").InheritedAlpha(find(path))
    return { r = c.r, g = c.g, b = c.b, a = c.a * fade }
end

-- How far a reveal's backdrop hides the page beneath it: its colour's alpha as drawn.
function screen.veils(path)
    return screen.shown_colour(path, "engine::Graphic").a >= 0.95
end

function screen.contrast(text_path, plate_path)
    local text = luminance(screen.shown_colour(text_path, "engine::Text"))
    local plate = luminance(screen.shown_colour(plate_path, "engine::Graphic"))
    return (math.max(text, plate) + 0.05) / (math.min(text, plate) + 0.05)
end

return screen
