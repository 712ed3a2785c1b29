-- Turns the hangar to a plane that the open season features: through the plane classes of the
-- main page and along each class's carousel, until the main page shows the featured label.
-- Returns whether one was found.
local M = {}

M.theme = "MainPage/PlanePanel/Theme"
local plane_name = "MainPage/PlanePanel/Name"

function M.find()
    for category = 0, 3 do
        local tab = "MainPage/Categories/PlaneCategoryItem_" .. category
        if not exists(tab) then return false end
        tap(tab)
        wait(0.8)
        local first = text_of(plane_name)
        for _ = 1, 12 do
            if visible(M.theme) then return true end
            tap("MainPage/Btn_NextPlane")
            wait(0.8)
            if text_of(plane_name) == first then break end
        end
    end
    return visible(M.theme)
end

return M
