-- The season pass's calendar and the way to it. Its seasons run six weeks from 2026-01-04 16:00 UTC
-- (a Monday, 00:00 at UTC+8). `season_pass.next_start(now)` is the next season's start after `now`;
-- `season_pass.open_tab(by_tap)` shows the pass's tab in the events centre, entered by the hangar's
-- events button when `by_tap` is true, else the way the hangar's own links open it, and gives the
-- tab's path; `season_pass.open(by_tap)` goes on through its Go to the pass itself.
-- `season_pass.picture_day(now)` is the moment the walks that picture a season's pages move the
-- server's clock to: 10:00 at UTC+8 on the second day of the next season, so that the pass, its
-- tips and the medal ladder show one season and one date; `season_pass.to_picture_day()` moves it
-- there from a server clock not moved yet and gives that moment; `season_pass.id_at(t)` is the
-- season running at `t`.
local season_pass = {}
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/lib/"
local pages = dofile(here .. "pages.lua")
local tasks = dofile(here .. "activity_tasks.lua")

season_pass.kFirstStart = 1767542400
season_pass.kLength = 42 * 86400
season_pass.Page = "SeasonManualPage"
season_pass.Tab = "PopPage_OA/Frame/Panel/Body/SubPage/OA_Activity/SubPage/Activity_SeasonManual"

function season_pass.next_start(now)
    local first, length = season_pass.kFirstStart, season_pass.kLength
    return first + ((now - first) // length + 1) * length
end

function season_pass.id_at(t)
    return 1 + (t - season_pass.kFirstStart) // season_pass.kLength
end

function season_pass.picture_day(now)
    return season_pass.next_start(now) + 86400 + 10 * 3600
end

function season_pass.to_picture_day()
    local now = os.time()
    local day = season_pass.picture_day(now)
    set_server_clock(day - now)
    return day
end

function season_pass.open_tab(by_tap)
    if by_tap then
        pages.tap("MainPage/Btn_OA", "the hangar's events entry")
        wait_until(pages.up("PopPage_OA"), 10, "the events page")
    else
        host.type("ZarnGUI::PageHepler").ToActivity(1)
        wait_until(pages.up("PopPage_OA"), 5, "the activity centre")
    end
    local button
    wait_until(function() button = tasks.button_of("ActTitle_SeasonManual"); return button ~= nil end, 5,
               "the season pass listed")
    if not visible(season_pass.Tab) then pages.tap(button, "the season pass's button") end
    wait_until(pages.up(season_pass.Tab), 5, "the season pass's tab")
    return season_pass.Tab
end

function season_pass.open(by_tap)
    season_pass.open_tab(by_tap)
    pages.tap(season_pass.Tab .. "/Body/Go", "Go")
    wait_until(pages.up(season_pass.Page), 10, "the season pass")
end

return season_pass
