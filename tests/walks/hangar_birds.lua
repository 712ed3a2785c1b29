-- Birds over the hangar: the first flock comes 10 to 15 s after the hangar opens, each bird flies
-- straight ahead and goes back to its pool after its 14 s; the effects setting of the graphics
-- options stops the flocks, and brings them back. A picture with a flock in the sky.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")

local Quality = host.type("Zarn::QualityController")
local QualityLevel = host.type("Zarn::QualityLevel")

launch_game()
login()
Quality.ApplyQualityLevel(QualityLevel.High)

local controller = component("/AnimalController", "Zarn::AnimalController")
assert(controller ~= nil, "the hangar has its animal controller")
assert(controller:IsEnabled(), "birds are on with the effects")
wait_until(function() return exists("/Zarn::BirdAnimalPool") end, 5, "the bird pool")

local first = controller:NextShowBirdTime()
wait_until(function() return controller:NextShowBirdTime() ~= first end, 20, "the first flock")
local gap = controller:NextShowBirdTime() - game_time()
assert(gap >= 19 and gap <= 30.5, "the next flock 20 to 30 s on, not " .. gap)
assert(visible("/鸟"), "a bird flies")
assert(component("/鸟", "Zarn::BirdAnimal") ~= nil, "a bird of the pool")
assert(component("/鸟/Body/Bird/BirdMesh", "engine::MeshRenderer") ~= nil, "the bird carries its model")
local from = find("/鸟"):GetTransform():GetPosition()
wait(1)
local to = find("/鸟"):GetTransform():GetPosition()
local moved = math.sqrt((to.x - from.x) ^ 2 + (to.y - from.y) ^ 2 + (to.z - from.z) ^ 2)
assert(moved > 8 and moved < 12, "a bird flies 10 units a second, not " .. moved)
shot("flock")
wait_until(function() return not visible("/鸟") end, 15, "the birds back in their pool")

-- The lowest quality switches the effects off, and the flocks with them.
Quality.ApplyQualityLevel(QualityLevel.Low)
assert(not controller:IsEnabled(), "no flocks without the effects")
Quality.ApplyQualityLevel(QualityLevel.High)
assert(controller:IsEnabled(), "the flocks come back with the effects")
