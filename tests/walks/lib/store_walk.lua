-- What the store's walks share: signing in to the hangar, the two balances, and a page pictured at
-- 16:9 and 4:3 before the walk's own window comes back (`back`: width, height and, when given, the
-- name of a picture to take there, so that the next taps aim at this layout).
local store_walk = {}
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/lib/"
local guest_sign_in = dofile(here .. "guest_login.lua")
local pages = dofile(here .. "pages.lua")
local User = host.type("Zarn::UserProfile")

function store_walk.login(first)
    if first then guest_sign_in() else guest_sign_in.again() end
    wait_until(pages.up("MainPage"), 20, "the main page")
end

-- Whether the next logins leave the pages the hangar shows on arrival open for the walk.
function store_walk.keep_start_up(keep)
    guest_sign_in.keep_start_up = keep
end

function store_walk.balances()
    return User.Inst():Gold(), User.Inst():Diamond()
end

function store_walk.both_shapes(name, back)
    window_size(1920, 1080)
    wait(0.2)
    shot(name .. "_16x9")
    window_size(1440, 1080)
    wait(0.2)
    shot(name .. "_4x3")
    window_size(back.width, back.height)
    wait(0.2)
    if back.shot then shot(name .. back.shot) end
end

return store_walk
