-- Conditions on the game's pages, for `wait_until`. The screen is settled when no page is coming
-- in or going (no opening or closing tween runs), and a page is ready once it is shown and the
-- screen is settled, so that a tap or a picture meets the page at rest and nothing half gone
-- above it.
local pages = {}

local Caches = host.type("ZarnGUI::PageCaches")
local Time = host.type("engine::Time")

-- Whether no page is coming in or going.
function pages.settled()
    if not Caches.Exist() then
        return true
    end
    for _, page in ipairs(Caches.Inst():LivePages()) do
        if page:BringIning() or page:Dismissing() then
            return false
        end
    end
    return true
end

-- Whether the page (a path; a page's own object or one of its controls) is up and at rest.
function pages.ready(path)
    if not visible(path) or not pages.settled() then
        return false
    end
    local page = component(path, "ZarnGUI::AbstractPage")
    return page == nil or page:IsFinishedBringIn()
end

-- Whether the control's button takes a tap now: a click binding lets one click through per
-- interval of real time, so that a fast double tap does not buy twice.
function pages.takes_taps(path)
    local binding = component(path, "Zarn::ViewOnClickBinding") or component(path, "Zarn::ViewOnClickParamsBinding")
    return binding == nil or Time.RealTimeSinceStartup() - binding._lastClickTime >= binding.ClickInterval
end

-- A condition for `wait_until`: the page is ready.
function pages.up(path)
    return function() return pages.ready(path) end
end

-- Taps the control once no page is coming or going and its button takes taps again.
function pages.tap(path, what)
    wait_until(function() return pages.settled() and pages.takes_taps(path) end, 5, what or ("a tap on " .. path))
    tap(path)
end

return pages
