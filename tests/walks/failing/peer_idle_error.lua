-- Must fail: an error that a second client logs while it waits for its next chunk fails that
-- chunk, and the walk with it, by the second client's reason; the second client goes on.
launch_game()
local peer = spawn_client()
peer:run([[
    launch_game()
    host.type("Zarn::Client").Request("NoSuchLogic:NoSuchMethod", {})
    return "sent"
]], 300)
-- The second client gets its refusal in real time, while this walk gives it no chunk.
local from = os.time()
wait_until(function() return os.time() - from >= 3 end, 600, "three seconds of real time")
print("the second client answers: " .. peer:run("return 'here'", 60))
