-- What a player does after a broken exchange (`fault_next`): the disconnect page's one button logs
-- out; a dead game is launched again by the driver; a dead server is started again first. Then the
-- game starts afresh and the player signs in again with `sign_in_again`. `shoot`, when given, names
-- the picture of the disconnect page.
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/lib/"
local pages = dofile(here .. "pages.lua")

return function(fault, sign_in_again, shoot)
    wait_until(fault_fired, 20, "the " .. fault .. " at the request")
    if fault == "kill_server" then
        start_server()
    end
    if fault ~= "kill_client" then
        wait_until(pages.up("DisconnectPage"), 20, "the disconnect page")
        if shoot then shot(shoot .. fault) end
        tap("DisconnectPage/Frame/Panel/Body/Ok")
    end
    restart()
    sign_in_again()
end
