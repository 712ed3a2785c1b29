-- A new guest's first login, as a player makes it: the agreement, the guest button, the binding
-- invitation put off, the server entered; returns once the hangar scene stands.
local Scenes = host.type("engine::SceneManager")

return function()
    wait_until(function() return visible("PopPage_Agreement") end, 30, "the user agreement")
    wait(1)
    tap("PopPage_Agreement/Frame/Panel/Body/Answer/Agree")
    wait_until(function() return visible("PopPage_Agreement/Frame/Panel/Body/Confirm/Sure") end, 10,
               "the login notice")
    wait(5.5)
    tap("PopPage_Agreement/Frame/Panel/Body/Confirm/Sure")
    wait_until(function() return visible("PopPage_AccountLogin") end, 40, "the login page")
    tap("PopPage_AccountLogin/Frame/Panel/Body/Actions/Guest")
    wait_until(function() return visible("PopPage_AccountBindingTips") end, 20, "the binding invitation")
    tap("PopPage_AccountBindingTips/Frame/Panel/Body/Actions/Later")
    wait_until(function() return visible("SelectServerPage") end, 10, "the server page")
    tap("SelectServerPage/Panel/Enter")
    wait_until(function() return realtime_online() == 1 end, 30, "the realtime channel online")
    wait_until(function() return exists("/Hangar") and not Scenes.GetSceneByName("Level1"):IsValid() end, 30,
               "the hangar scene")
    wait(1)
end
