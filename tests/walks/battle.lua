-- An offline campaign battle from its start: the first defence level on the plain, started as the
-- campaign map starts it, goes through the transition scene into the battle scene, whose terrain
-- loads beside it; the room takes the transition away once the loading has been shown, and the
-- battle manager starts the battle. Leaving goes back through the transition scene.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
-- Every picture this walk takes is checked for overlaps (lib/page_check.lua).
dofile(here .. "lib/screen.lua")
local pages = dofile(here .. "lib/pages.lua")

local Sync = host.type("Zarn::StreamingAssetSyncMgr")
Sync.CheckVersion()
Sync.StartSync()
wait_until(function() return not Sync.IsSyncing() end, 10, "the content sync")

-- The built-in manifest and every bundle, as start-up loads them.
local Paths = host.type("engine::Paths")
os.execute("mkdir -p '" .. Paths.PersistentDataFolder() .. "/Linux'")
local source = io.open(Paths.StreamingAssetsFolder() .. "/Linux/Linux.json", "rb")
local copy = io.open(Paths.PersistentDataFolder() .. "/Linux/Linux.json", "wb")
copy:write(source:read("a"))
source:close()
copy:close()
local ABManager = host.type("Zarn::ABManager")
ABManager.Initialize()
local loaded = false
ABManager.Inst():LoadAllAssetbundles(function() loaded = true end)
wait_until(function() return loaded end, 20, "every bundle")

-- The game's main script, which brings the battle's result rules, as the launch scene loads it.
host.type("Zarn::ScriptEnvManager").Get():LoadMainScript()

-- The pages' parent, the texts and the clocks that a signed-in player has.
local Loader = host.type("Zarn::Loader")
Loader.InstallGlobalLoaders()
local ui_parent = Loader.InstantiateUITemplate("UIParent", nil)
local RT = host.type("engine::RectTransform")
local services = ui.template(RT.Of(ui_parent), [[<Object name="Services"><LanguageManager/><Zarn.TimeManager/></Object>]])
for i = 0, services:ComponentCount() - 1 do
    local c = services:ComponentAt(i)
    if tostring(c):find("Zarn::LanguageManager:", 1, true) == 1 then
        c:SetLanguage("English")
    end
end
host.type("Zarn::UserProfile").Inst():SetId(1)
-- No game server answers this walk, not even one that a player runs on this machine's default port.
host.type("Zarn::ServerConfig").SetUrl("http://127.0.0.1:1/KQ3V27/index.php")

-- The campaign map's first defence level, on the plain. No game server hears of its start.
local Battle = host.type("Zarn::CampaignBattle")
expect_error("has no level 99")
expect_error("Couldn't connect to server")
assert(not Battle.Start(301, 99, 0), "a level the table lacks does not start")
assert(Battle.Start(301, 1, 0), "the first defence level starts")

local Scenes = host.type("engine::SceneManager")
local function loaded(name)
    return Scenes.GetSceneByName(name):IsLoaded()
end

wait_until(function() return loaded("Level3") end, 5, "the transition scene")
local Level3 = host.type("Zarn::Level3")
assert(Level3.GetNextLevel() == "Level4", "the transition leads into the battle")
local transition = component("/Level3", "Zarn::Level3")
wait_until(function() return transition:LoadingProgress() > 0.1 end, 3, "the loading bar to fill")
shot("transition")

wait_until(function() return loaded("Level4") and exists("/HL/Ground/Chunk_0_0") end, 10,
    "the battle scene and its terrain")
wait_until(function() return not loaded("Level3") end, 10, "the transition scene to go")
local room = component("/GameRoomMgr", "Zarn::GameRoomMgr")
assert(room.FinishLoadBattlefield, "the battlefield is loaded")
assert(room:GetGameMode() == 301 and room.Stage == 1, "the room holds the level")

local manager = component("/Level4/BattleManager", "Zarn::BattleManager")
-- The target frames and radar arrows draw beneath the HUD page: a frame at the screen's edge passes
-- under the flight panel and the buttons, not over their readouts.
local layer, page = find("BattleHUD"):GetTransform(), find("HUDPage"):GetTransform()
assert(tostring(layer:GetParent()) == tostring(page:GetParent()) and layer:GetSiblingIndex() < page:GetSiblingIndex(),
       "the HUD's world layer draws over the HUD page")
wait(0.2)
assert(not manager:IsFinished(), "the battle is running")
local field = component("/Level4/BattlefieldMgr", "Zarn::BattlefieldMgr")
assert(field:GameTime() >= 0 and not field:TerrainLoadFailed(), "the battle clock runs on a loaded terrain")

-- The battle's cameras: the entry cinematic is seen through the movie camera, then the player's
-- own camera is live, and only it draws.
local cameras = component("/Level4/CameraManager", "Zarn::CameraManager")
local Hud = host.type("Zarn::HudBattleState")
wait_until(function() return cameras.MainCamera ~= nil end, 10, "the player's camera handed to the manager")
if Hud.EnterAnimPlaying() then
    assert(cameras:CurrentCamera() == cameras.MovieCamera, "the cinematic is seen through the movie camera")
end
wait_until(function() return not Hud.EnterAnimPlaying() end, 10, "the entry cinematic")
assert(cameras:CurrentCamera() == cameras.MainCamera, "the player's camera is live")
assert(not cameras.TempCamera:IsEnabled() and not cameras.MovieCamera:IsEnabled(), "the other cameras are idle")
-- The battle's text measuring lays texts out in the fonts of the font bundle.
for kind, name in pairs({ Normal = "BowlbyOneSC-Regular", Medium = "HelveticaNeueBold" }) do
    local font = component("/TextInterceptionMgr/" .. kind, "Zarn::CustomText"):GetFont()
    assert(font ~= nil and font:Name() == name, "the " .. kind .. " measuring text uses the bundle's font " .. name)
end

-- The battle seen from the air over the plain, through the camera a death would switch to.
cameras:ChangToCamera(cameras.TempCamera)
local eye = cameras.TempCamera:GetTransform()
eye:SetPosition({ x = -300, y = 820, z = -4300 })
eye:SetRotation(host.type("engine::Quaternion").Euler(9, 10, 0))
wait_until(function() return tostring(cameras:CurrentCamera()) == tostring(cameras.TempCamera) end, 2,
           "the view from the air")
shot("battle")

-- The mode's controller runs the first defence level; the player gives up, and the battle ends
-- in defeat: the outcome banner, then the campaign's result page with the way back.
local defence = component("/Level4/BattleManager", "Zarn::MapCtl_Defence")
assert(defence ~= nil and defence:IsFighting(), "the defence controller runs the battle")
-- No game server runs in this walk: the result's post fails and is retried.
expect_error("Couldn't connect to server")
defence:MissionFailed()
assert(not defence:IsFighting(), "a surrender ends the fight")
wait_until(function() return manager:IsFinished() end, 3, "the game over")
wait_until(function() return visible("PopPage_GameOverMsgPage/Banner/Hint") and text_of("PopPage_GameOverMsgPage/Banner/Hint") ~= "" end, 3, "the outcome banner")
local banner = text_of("PopPage_GameOverMsgPage/Banner/Hint")
assert(banner == "MISSION FAILED", "the banner says the mission failed, not " .. tostring(banner))
-- It fades in to full strength and holds there before the result page comes.
local band = component("PopPage_GameOverMsgPage/Banner", "engine::CanvasGroup")
wait_until(function() return band:GetAlpha() >= 0.999 end, 2, "the banner at full strength")
shot("banner")
-- Without a server the result's post fails before its page comes in: the question that offers to
-- send it again stands alone, and no result page waits under it.
local Data = host.type("Zarn::FightStatusDataMgr")
assert(Data.GameResult() == host.type("Zarn::GameResult").Lose, "the result is a defeat")
wait_until(pages.up("ConfirmPage"), 15, "the result's retry question at rest")
assert(not visible("PopPage_GameOverMap"), "no result page under the retry question")
shot("retry")

-- Back to the hangar through the transition scene: the room is reset on the way.
Level3.BackToLevel2()
wait_until(function() return loaded("Level3") and not loaded("Level4") end, 3, "the way back")
assert(Level3.GetNextLevel() == "Level2_3D", "the transition leads to the hangar")
wait_until(function() return not room.GameStarted and not loaded("HL") end, 3,
           "the room reset and the terrain gone with the battle")
shot("back")
