-- The flight log: opened over the hangar, stamped until it is full, and the refusal of one more;
-- closed, and shown again with its three rows.
-- A feature's walk stands in tests/walks/ beside the shared steps; this example's stands in its
-- own folder, and finds them there.
local lib = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)tests/features/") .. "tests/walks/lib/"
local login = dofile(lib .. "guest_login.lua")
local pages = dofile(lib .. "pages.lua")
local User = host.type("Zarn::UserProfile")
local PageMgr = host.type("ZarnGUI::PageMgr")
local Body = "PopPage_FlightLog/Frame/Panel/Body/"
local Rows = Body .. "StampList/Viewport/Content/"

launch_game()
login()

local gold = User.Inst():Gold()
PageMgr.ShowPopPage("PopPage_FlightLog", nil)
wait_until(pages.up("PopPage_FlightLog"), 5, "the flight log")
assert(text_of(Body .. "Stamps") == "Stamps: 0 / 3", "a new pilot's log is empty: " .. text_of(Body .. "Stamps"))
assert(visible(Body .. "StampList/Empty"), "an empty log shows its notice")
shot("empty")

for stamp = 1, 3 do
    pages.tap(Body .. "Actions/Stamp")
    wait_until(function() return text_of(Body .. "Stamps") == "Stamps: " .. stamp .. " / 3" end, 10, "stamp " .. stamp)
end
wait_until(function() return User.Inst():Gold() == gold + 15 end, 10, "the stamps' gold")
assert(not visible(Body .. "StampList/Empty"), "a log with stamps hides its notice")
assert(text_of(Rows .. "FlightLogStampItem_2") == "Stamp 3: 5 gold", "the third row")

-- Every refused request is logged as an error; this one is meant.
expect_error("-60401")
pages.tap(Body .. "Actions/Stamp")
wait_until(function() return text_of(Body .. "Refusal") == "The flight log is full." end, 10, "the refusal")
assert(User.Inst():Gold() == gold + 15, "the refusal paid nothing")
shot("full")

tap(Body .. "Close")
wait_until(function() return not visible("PopPage_FlightLog") end, 5, "the log closes")
-- Shown again, the page comes back without the old refusal and with a row per stamp.
PageMgr.ShowPopPage("PopPage_FlightLog", nil)
wait_until(pages.up("PopPage_FlightLog"), 5, "the flight log again")
assert(text_of(Body .. "Refusal") == "", "the old refusal is gone")
assert(text_of(Rows .. "FlightLogStampItem_0") == "Stamp 1: 5 gold", "the first row")
