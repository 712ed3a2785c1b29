-- The start-up and memory figures, taken on a second launch: the content, the caches and the
-- account are on disk from bench/start_first.lua, played before in the same data folder. Prints:
--   start_cpu_s        main-thread CPU from the launch to the hangar, nothing drawn on the way;
--   battle_load_cpu_s  main-thread CPU from the tap on the map's attack button to the first frame
--                      of the battle scene, the transition gone;
--   peak_rss_mb        the most the process held resident over the hangar and the battles, with
--                      the hangar and each battle's pause menu drawn (in software, headless);
--   rss_growth_mb      resident memory back in the hangar after the 35th battle over that after
--                      the 5th.
-- The local server runs in the same process, so the memory figures include it. Each player step
-- is taken as soon as its page shows, so no idle frames are counted that a walk's pauses add.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "bench/"
local login = dofile(here .. "../tests/walks/lib/guest_login.lua")
local pilot = dofile(here .. "../tests/walks/lib/pilot.lua")

local Figures = host.type("walks::ProcessFigures")
local Scenes = host.type("engine::SceneManager")

local kBattles = 35
local kFirstCounted = 5

local function loaded(name)
    return Scenes.GetSceneByName(name):IsLoaded()
end

-- The launch, the returning guest's login and the hangar.
print(string.format("start_before_launch_cpu_s %.3f", Figures.ThreadCpuSeconds()))
local launched = Figures.ThreadCpuSeconds()
launch_game()
wait_until(function() return visible("PopPage_AccountLogin/Frame/Panel/Body/Actions/Guest") end, 40, "the login page")
tap("PopPage_AccountLogin/Frame/Panel/Body/Actions/Guest")
wait_until(function() return visible("PopPage_AccountBindingTips/Frame/Panel/Body/Actions/Later") end, 20,
           "the binding invitation")
tap("PopPage_AccountBindingTips/Frame/Panel/Body/Actions/Later")
wait_until(function() return visible("SelectServerPage/Panel/Enter") end, 10, "the server page")
tap("SelectServerPage/Panel/Enter")
wait_until(function()
    return visible("MainPage") and exists("/Hangar") and not Scenes.GetSceneByName("Level1"):IsValid()
end, 60, "the hangar")
local startCpu = Figures.ThreadCpuSeconds() - launched
assert(not loaded("Level4"), "a returning pilot goes straight to the hangar")
-- The pages the hangar shows by itself on arrival (the new pilot's sign-in among them) are
-- closed, as the player who wants the map does.
login.skip_lesson()

wait_until(function() return realtime_online() == 1 end, 30, "the realtime channel online")
shot("hangar")

-- The campaign map, and the first duel's dialog.
tap("MainPage/Bottom/Btns/Map")
wait_until(function() return visible("MapUI") and visible("MapUIPage") end, 10, "the map")
local building = "MapUI/UIMapBuildingMgr/p3/TapTweenLayer/ForBubble"
wait_until(function() return exists(building) end, 15, "the missions on the map")
wait_until(function() return not visible("MapMaskPage") end, 10, "the map settling")
component("MapUI", "Zarn::ViewMapController"):FocusBuildingImmediate("p3", 10)
wait(1)
tap(building)
wait_until(function() return visible("MapDialog_Common/BKG/Btn") end, 5, "the duel's dialog")

-- From the attack button to the battle scene's first frame.
local loadCpu
local function attack()
    local tapped = Figures.ThreadCpuSeconds()
    tap("MapDialog_Common/BKG/Btn")
    wait_until(function() return loaded("Level4") and not loaded("Level3") end, 30, "the battle's first frame")
    loadCpu = Figures.ThreadCpuSeconds() - tapped
end
pilot.fight(attack, nil, nil, "battle 1", "battle", "surrender")

-- Battles in a row, each given up after a few seconds; the memory is read back in the hangar.
local counted
for battle = 2, kBattles do
    pilot.fight(301, 1, 0, "battle " .. battle, "battle", "surrender")
    if battle == kFirstCounted then
        counted = Figures.ResidentMb()
    end
end
local last = Figures.ResidentMb()

print(string.format("start_cpu_s %.3f", startCpu))
print(string.format("battle_load_cpu_s %.3f", loadCpu))
print(string.format("rss_after_battle_%d_mb %.1f", kFirstCounted, counted))
print(string.format("rss_after_battle_%d_mb %.1f", kBattles, last))
print(string.format("rss_growth_mb %.1f", last - counted))
print(string.format("peak_rss_mb %.1f", Figures.PeakResidentMb()))
