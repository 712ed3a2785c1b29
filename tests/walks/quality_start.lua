-- A machine that draws in software cannot hold a battle at the high graphics level: the game does
-- not offer it there, and a high level stored before starts at medium.

local Quality = host.type("Zarn::QualityController")
local QualityLevel = host.type("Zarn::QualityLevel")
local Context = host.type("engine::RenderContext")

launch_game()
wait_until(function() return visible("PopPage_Agreement") end, 30, "the user agreement")
local software = Context.Current():DrawsInSoftware()
print("drawn in software: " .. tostring(software) .. " (" .. Context.Current():DeviceName() .. ")")
Quality.ApplyQualityLevel(QualityLevel.High)
restart()
wait_until(function() return visible("PopPage_Agreement") end, 30, "the user agreement after the restart")
if software then
    assert(Quality.QualityLevel() == QualityLevel.Medium, "a stored high level starts at medium when drawn in software")
    assert(Quality.Resolution() == QualityLevel.Medium, "and so do its parts")
else
    assert(Quality.QualityLevel() == QualityLevel.High, "a graphics chip keeps the high level")
end
