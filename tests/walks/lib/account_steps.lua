-- Walk steps of a new pilot's account before the hangar, as a player takes them: the user
-- agreement answered and its login notice confirmed, a guest's binding invitation taken to the
-- binding page, a field of a sign-up page filled in, and the newest mail the account service
-- sent to an address (the outbox of the local services).
local steps = {}
local here = debug.getinfo(1, "S").source:gsub("^@", ""):match("(.*/)") or "tests/walks/lib/"
local pages = dofile(here .. "pages.lua")

function steps.agree()
    wait_until(pages.up("PopPage_Agreement"), 40, "the user agreement")
    tap("PopPage_Agreement/Frame/Panel/Body/Answer/Agree")
    wait_until(function() return visible("PopPage_Agreement/Frame/Panel/Body/Confirm/Sure") end, 10, "the login notice")
    wait_until(function() return not component("PopPage_Agreement", "ZarnGUI::PopPage_Agreement"):IsInCountdown() end,
               10, "the login notice's countdown")
    tap("PopPage_Agreement/Frame/Panel/Body/Confirm/Sure")
end

function steps.guest_to_binding_page()
    wait_until(pages.up("PopPage_AccountLogin"), 10, "the login page at rest")
    tap("PopPage_AccountLogin/Frame/Panel/Body/Actions/Guest")
    wait_until(pages.up("PopPage_AccountBindingTips"), 20, "the binding invitation")
    tap("PopPage_AccountBindingTips/Frame/Panel/Body/Actions/Bind")
    wait_until(pages.up("PopPage_AccountBinding"), 10, "the binding page")
end

function steps.fill(field, text)
    tap(field)
    type(text)
    wait(0.1)
end

-- The newest mail of the outbox to that address.
function steps.last_mail(to)
    local found = nil
    for _, message in ipairs(outbox()) do
        if message.kind == "mail" and message.to == to then found = message end
    end
    assert(found, "the account service mailed " .. to)
    return found
end

return steps
