-- Reading the scene's objects from a walk.
local here_lib = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/lib/"
-- Every picture a walk that loads this takes is checked for overlaps (page_check.lua).
dofile(here_lib .. "screen.lua")
local objects = {}

-- The object's first component whose class name is the given one, or nil.
function objects.component_of(object, typeName)
    for i = 0, object:ComponentCount() - 1 do
        local c = object:ComponentAt(i)
        if tostring(c):find(typeName .. ":", 1, true) == 1 then
            return c
        end
    end
    return nil
end

-- The same, for a component the object must have.
function objects.component(object, typeName)
    return objects.component_of(object, typeName) or error("no " .. typeName .. " on " .. object:GetName())
end

-- Calls `visit` on the object and then on every object under it, depth first.
function objects.each(object, visit)
    visit(object)
    local t = object:GetTransform()
    for i = 0, t:ChildCount() - 1 do objects.each(t:GetChild(i):GetGameObject(), visit) end
end

return objects
