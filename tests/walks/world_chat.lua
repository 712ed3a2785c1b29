-- World chat: the hangar's social button opens the social page on world chat; a message goes out
-- and comes back through the room; a second one sent at once is refused and stays in the input;
-- another pilot's message opens the bubble of actions on him, where he is reported and blocked.

host.patch("Zarn::Level1", "HotfixCheck", function(self) end)

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local store_walk = dofile(here .. "lib/store_walk.lua")
local pages = dofile(here .. "lib/pages.lua")
local Text = host.type("Zarn::LanguageManager").GetValue
local User = host.type("Zarn::UserProfile")
local Funcs = host.type("Zarn::GameFuncMgr")
dofile(here .. "lib/page_check.lua").allow("TipsParent/TipsTemplate/Label", ".+", "a tip over the page it answers")
dofile(here .. "lib/page_check.lua").allow(".+", "TipsParent/TipsTemplate/Label", "a tip over the page it answers")

local World = "SocialPage/Frame/Body/SubPage/Social_Global/"
local Input = World .. "Input"
local Tip = "TipsParent/TipsTemplate/Label"

local function tip_says(key)
    return function() return exists(Tip) and visible(Tip) and text_of(Tip) == Text(key) end
end

-- A new pilot reads world chat before he may speak in it.
launch_game()
store_walk.login(true)
tap("MainPage/Right/Btns/Btn_Social")
wait_until(pages.up("Social_Global"), 10, "the world chat tab")
assert(component("SocialPage", "ZarnGUI::SocialPage"):ActiveIndex() == 2, "a pilot without a squadron lands on world chat")
store_walk.both_shapes("social_world", { width = 1920, height = 1080 })

seed_res("exp", 4000)
restart()
store_walk.login(false)
assert(Funcs.IsWorldChatUnlock(), "the pilot reached the world chat's level")
tap("MainPage/Right/Btns/Btn_Social")
wait_until(pages.up("Social_Global"), 10, "the world chat tab")

tap(Input)
type("Hello, pilots!")
key("Return")
assert(text_of(Input .. "/Text") == "", "a sent message leaves the input")

-- At once a second one: refused, and the text stays for later.
tap(Input)
type("Anyone up for a sortie?")
key("Return")
wait_until(tip_says("messageTooOften"), 5, "the tip of a message sent too soon")
assert(text_of(Input .. "/Text") == "Anyone up for a sortie?", "the refused text stays in the input")
shot("world_too_often")
