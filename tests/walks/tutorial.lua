-- A newcomer's first battle: a fresh guest signs in, lands in the flight lesson instead of the
-- hangar, and is talked through it by the guide. Each state the player reaches is photographed.

local Scenes = host.type("engine::SceneManager")
local Lesson = host.type("Zarn::TutorialController")

local function page_up(name)
    return function() return visible(name) end
end

local function state()
    return Lesson.CurFTState()
end

local function state_is(value)
    return function() return state() == value end
end

-- PENDING(battle/field): the plane templates of the bundles; until they are packed the lesson's
-- plane cannot be built, and the guide talks to an empty sky.
expect_error("plane/otherprefab.ab not loaded|There is no asset with name|B08 not exit")

launch_game()
wait_until(page_up("PopPage_Agreement"), 30, "the user agreement")
wait(2)
tap("PopPage_Agreement/Frame/Panel/Body/Answer/Agree")
wait_until(function() return visible("PopPage_Agreement/Frame/Panel/Body/Confirm/Sure") end, 10, "the login notice")
wait(5.5)
tap("PopPage_Agreement/Frame/Panel/Body/Confirm/Sure")
wait_until(page_up("PopPage_AccountLogin"), 10, "the login page")
wait(2)
tap("PopPage_AccountLogin/Frame/Panel/Body/Actions/Guest")
wait_until(page_up("PopPage_AccountBindingTips"), 20, "the binding invitation")
wait(2)
tap("PopPage_AccountBindingTips/Frame/Panel/Body/Actions/Later")
wait_until(page_up("SelectServerPage"), 10, "the server page")
wait(2)
tap("SelectServerPage/Panel/Enter")

-- A new account has not learned to fight: the login opens the lesson's battle, not the hangar.
wait_until(function() return Scenes.GetSceneByName("Level4"):IsValid() end, 60, "the lesson's battle scene")
assert(not exists("/Hangar"), "no hangar before the first battle")

-- The welcome: three lines of the guide, each on its own timer.
wait_until(state_is(1), 30, "the guide's welcome")
wait_until(page_up("BattlefieldGuideDialog"), 5, "the guide dialog")
wait(1)
shot("a01_welcome")
wait_until(state_is(102), 6, "the second line")
wait(1)
shot("a02_follow_me")
wait_until(state_is(103), 6, "the plane's introduction")
wait(1)
shot("a03_intro_plane")
wait_until(state_is(200), 6, "the control choice")
wait(1)
shot("b01_choose_control")
