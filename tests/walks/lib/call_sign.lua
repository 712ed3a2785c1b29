-- A walk's pilots go by call-signs of their own, as players name themselves, rather than the
-- "Pilot<id>" a new account starts with: a squadron, a chest list, a log or a match card then reads
-- as the game's players would see it. The name is given through the game's own renaming (the
-- server's ChangeAlias, with its checks: a pilot's first rename is free), so the client shows it
-- from its next login: give it before a walk's restart.
--
--   local call_sign = dofile(here .. "lib/call_sign.lua")
--   call_sign.give("Ilsa Brandt")             -- the walk's own account
--   call_sign.give("Owen Hale", peer_id)      -- a peer's, or a seeded pilot's, by player id
--   local name = call_sign.give(nil, peer_id) -- the next unused name of the list
local call_sign = {}

-- Names no seeded pilot of the server bears, so that a list never shows two pilots under one.
call_sign.names = { "Ilsa Brandt", "Owen Hale", "Rhea Solberg", "Caspar Lind", "Nadia Vos", "Theo Marsh",
                    "Greta Holm", "Milo Serrat", "Anika Roe", "Lucan Pryce" }

local given = {}

local function unused()
    for _, name in ipairs(call_sign.names) do
        if not given[name] then return name end
    end
    error("call_sign: every name of the list is given already")
end

-- Gives the account (the walk's own, or the player id's) the name, or the next unused one of the
-- list, and returns it.
function call_sign.give(name, player_id)
    name = name or unused()
    given[name] = true
    if player_id then
        server_call_as(tonumber(player_id), "ProfileLogic:ChangeAlias", name)
    else
        server_call("ProfileLogic:ChangeAlias", name)
    end
    return name
end

return call_sign
