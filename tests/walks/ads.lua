-- The store's free diamonds on a desktop, which has no advert: the store's diamond packs come
-- without the free-diamond card, and the free-diamond page (opened here by hand, as the store
-- never opens it on a desktop) marks its video and its offer wall as having nothing, answers a
-- tap on either with the same words and credits nothing. Only the diamond packs are pictured,
-- in the window's three shapes: a player never sees the free-diamond page here.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local pages = dofile(here .. "lib/pages.lua")
local shapes = dofile(here .. "lib/shapes.lua")
local words = dofile(here .. "lib/texts.lua")
dofile(here .. "lib/page_check.lua").allow("TipsParent/TipsTemplate/Label", ".+", "a tip over the page it answers")
dofile(here .. "lib/page_check.lua").allow(".+", "TipsParent/TipsTemplate/Label", "a tip over the page it answers")
local User = host.type("Zarn::UserProfile")
local PM = host.type("ZarnGUI::PageMgr")

launch_game()
-- The store opens at the second level.
login()
seed_res("exp", 400)
restart()
login.again()
wait_until(pages.up("MainPage"), 40, "the hangar's main page")

local function texts_on_screen()
    shot("scroll")
    return texts()
end
local function tip_says(key)
    return function()
        return visible("TipsParent/TipsTemplate/Label") and text_of("TipsParent/TipsTemplate/Label") == words.say(key)
    end
end
local diamonds = User.Inst():Diamond()

pages.tap("MainPage/Top/Economy/EconomyItem_0/Gold")
wait_until(pages.up("Store_Discount"), 10, "the store's discount tab")
-- With no advert to watch the diamond packs come without the free-diamond card.
wait(0.5)
assert(visible("Store_Discount/Scroll View/Viewport/Content/DiamondSection/Grid"), "the diamond packs show")
assert(not visible("Store_Discount/Scroll View/Viewport/Content/DiamondSection/Head/FreeDiamond"),
       "no free-diamond card offers an advert that is not there")
for _ = 1, 6 do
    local shown = false
    for _, text in ipairs(texts_on_screen()) do
        if text.text == words.say("DiamondPacks") then shown = text.top < 700 and text.bottom > 300 end
    end
    if shown then break end
    swipe({ x = 640, y = 420 }, { x = 640, y = 200 }, 0.3)
    wait(0.8)
end
shapes.shots("store_diamonds")

-- The page of the two sources, as it shows when neither has anything.
PM.ShowPopPage("PopPage_FreeDiamondPage", nil)
wait_until(pages.up("PopPage_FreeDiamondPage"), 5, "the free-diamond page")
local function says_nothing(source)
    for _, text in ipairs(texts()) do
        if text.path:find(source .. "/", 1, true) and text.text == words.say(source == "Video" and "NoVideoMsg" or "NoOfferMsg") then
            return true
        end
    end
    return false
end
assert(says_nothing("Video"), "the video says it has nothing")
assert(says_nothing("Offers"), "the offer wall says it has nothing")

pages.tap("Video", "the video button")
wait_until(tip_says("NoVideoMsg"), 5, "the word that there is no video")
wait(1)
pages.tap("Offers", "the offer wall button")
wait_until(tip_says("NoOfferMsg"), 5, "the word that there are no offers")
wait(1)
assert(User.Inst():Diamond() == diamonds, "nothing is credited that was not watched")
