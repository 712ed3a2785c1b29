-- The laboratory, from the refit page's third tab: three engines made in one go, one fitted to
-- the starting plane (its score rises), boosted (its effect doubles, the countdown runs on the
-- server's clock and ends), a pod fitted and seen hanging on the plane; the storage filled until
-- creation says it cannot and leads to the storage; two pieces recycled together; storage places
-- bought; every page pictured at 16:9 and 4:3. Balances are read from the profiles after each step.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local guest_login = dofile(here .. "lib/guest_login.lua")
local pages = dofile(here .. "lib/pages.lua")
local level_up = dofile(here .. "lib/level_up.lua")
local guide = dofile(here .. "lib/guide_paths.lua")
local page_up = pages.up
local PM = host.type("ZarnGUI::PageMgr")
local PM_Profiles = host.type("Zarn::ProfileMgr")
local User = host.type("Zarn::UserProfile")

local Lab = "PopPage_EquipmentPage"
local Create = "Equipment_Create"
local Install = "Equipment_Install"
local Storage = "Equipment_Storage"
local Batch = "PopPage_BatchCreateEquipConfirmPage"

local function equip() return PM_Profiles.EquipProfile() end
local function mats() return PM_Profiles.RawMatProfile() end
local function spare() return equip():GetSpareEquipmentNum() end
local function gone(path) return function() return not visible(path) end end

-- Both shapes of the screen for a page worth looking at.
local function shots(name)
    window_size(1920, 1080)
    wait(0.3)
    shot(name .. "_16x9")
    window_size(1440, 1080)
    wait(0.3)
    shot(name .. "_4x3")
    window_size(1920, 1080)
    wait(0.3)
end

launch_game()
guest_login()
-- The laboratory opens at level 10; the materials of engines (B1), pods (D1) and boosting (AX).
seed_res("exp", 3000)
seed_res("B1", 200)
seed_res("D1", 40)
seed_res("AX", 10)
seed_wallet(20000, 2000)
restart()
guest_login.again()
wait_until(function() return visible("MainPage") or level_up.ready() or visible("StoryDialog_View/Mask") end, 40,
           "the hangar after the login")
if visible(PM_Profiles and "PopPage_LevelUpPage" or "") then level_up.close() end
wait_until(page_up("MainPage"), 20, "the main page")

pages.tap(guide.path.refit)
wait_until(page_up("PopPage_TechPage"), 5, "the refit page")
pages.tap("PopPage_Alteration/ButtonGroup/BKG3")
wait_until(page_up(Create), 5, "the laboratory's creation tab")
wait(0.5)
shots("create_tab")
