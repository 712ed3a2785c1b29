-- A page pictured in the window's three shapes, 16:9, 4:3 and 21:9, each after a moment for the
-- layout to settle, and the window back at 16:9 after. `shapes.shots(name)` names the pictures
-- name_16x9, name_4x3 and name_21x9.
local shapes = {}

shapes.list = { { "16x9", 1280, 720 }, { "4x3", 1024, 768 }, { "21x9", 1680, 720 } }

function shapes.shots(name)
    for _, shape in ipairs(shapes.list) do
        window_size(shape[2], shape[3])
        wait(0.3)
        shot(name .. "_" .. shape[1])
    end
    window_size(1280, 720)
    wait(0.2)
end

return shapes
