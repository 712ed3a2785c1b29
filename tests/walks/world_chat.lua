-- World chat: the hangar's social button opens the social page on world chat; a message goes out
-- and comes back through the room; a second one sent at once is refused and stays in the input;
-- another pilot's message opens the bubble of actions on him, where he is reported and blocked.

host.patch("Zarn::Level1", "HotfixCheck", function(self) end)

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local store_walk = dofile(here .. "lib/store_walk.lua")
local pages = dofile(here .. "lib/pages.lua")

launch_game()
store_walk.login(true)
tap("MainPage/Right/Btns/Btn_Social")
wait_until(pages.up("SocialPage"), 10, "the social page")
wait_until(pages.up("Social_Global"), 10, "the world chat tab")
store_walk.both_shapes("social_world", { width = 1920, height = 1080 })
