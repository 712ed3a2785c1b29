-- Automatic graphics quality in a campaign battle at high quality: the battle's frame-rate monitor
-- counts from the start; the page it offers when a count runs slow switches to the level it names
-- and starts a new count, and saying no to a second offer turns the automatic quality off. The
-- driver's frames are a fixed step, so the walk puts up the offers as a slow count does (the
-- counting itself is tested with slow frames in the unit tests).
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
-- The game's own texts, so that the walk reads the same in every language.
local Text = host.type("Zarn::LanguageManager").GetValue
local login = dofile(here .. "lib/guest_login.lua")
local pages = dofile(here .. "lib/pages.lua")

local Scenes = host.type("engine::SceneManager")
local Battle = host.type("Zarn::CampaignBattle")
local Terrain = host.type("Zarn::TerrainName")
local Quality = host.type("Zarn::QualityController")
local QualityLevel = host.type("Zarn::QualityLevel")
local PM = host.type("ZarnGUI::PageMgr")

local function offer(level)
    local p = host.new("ZarnGUI::PageParam")
    p:Set("TargetQualityLevel", level)
    PM.ShowTipPage("AutoSwitchQualityPage", p)
    wait_until(pages.up("AutoSwitchQualityPage"), 10, "the offer")
end

launch_game()
login()
Quality.ApplyQualityLevel(QualityLevel.High)
assert(Battle.Start(301, 1, Terrain.HL), "the defence level starts")
wait_until(function() return Scenes.GetSceneByName("Level4"):IsLoaded() and not Scenes.GetSceneByName("Level3"):IsLoaded() end,
    60, "the battle scene")
local monitor = component("/Level4", "Zarn::FPSMonitor")
assert(monitor ~= nil, "the battle has a frame-rate monitor")
assert(monitor:Counting() and not monitor:Silent(), "it counts from the start")
wait(3)

offer(QualityLevel.Medium)
assert(text_of("AutoSwitchQualityPage/Frame/Panel/Body/Msg"):find(Text("QualityMedium"), 1, true), "the offer names the level")
shot("offered")
tap("AutoSwitchQualityPage/Frame/Panel/Body/Actions/Confirm")
wait_until(function() return not visible("AutoSwitchQualityPage") end, 5, "the page goes")
assert(Quality.QualityLevel() == QualityLevel.Medium, "the medium quality is taken")
shot("switched")
-- The tip of the switch rises clear of the HUD's flight panel.
dofile(here .. "lib/tip_clear.lua")("HUDPage/Bottom/PosAdapter/Container/SpeedAndAltitude", "the flight panel", 1.0)
wait_until(function() return monitor:Counting() end, 3, "a new count two seconds after the switch")

offer(QualityLevel.Low)
tap("AutoSwitchQualityPage/Frame/Panel/Body/Actions/Cancel")
wait_until(function() return not visible("AutoSwitchQualityPage") end, 5, "the page goes")
assert(Quality.QualityLevel() == QualityLevel.Medium, "saying no keeps the quality")
assert(not host.new("Zarn::LocalSettings"):AutoSwitchQuality(), "and turns the automatic quality off")
