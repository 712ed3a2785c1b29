-- The server owner's questions to a signed-in client, answered by the game itself: a request
-- question comes as the "ClientRequest" push and its params go back; a message question comes as
-- a signed chunk whose callback answers with the pilot's level, as the client computes it.

local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/"
local login = dofile(here .. "lib/guest_login.lua")
local User = host.type("Zarn::UserProfile")

launch_game()
login()

local asked = ask_client("request", { what = "version" })
assert(asked ~= nil, "a client on the realtime channel is asked")
local answer
wait_until(function()
    answer = client_answer(asked)
    return answer ~= nil
end, 10, "the request question's answer")
assert(answer:find('"q":' .. asked, 1, true) and answer:find('"what":"version"', 1, true),
       "the client sent the question's params back: " .. answer)

local level = ask_client("message", 'host.type("Zarn::UserProfile").Inst():Level()')
wait_until(function()
    answer = client_answer(level)
    return answer ~= nil
end, 10, "the message question's answer")
assert(answer == tostring(User.Inst():Level()), "the client answered with its pilot's level: " .. answer)
