-- Must fail: a plain Lua assertion, and expect_fail around steps that pass.
expect_fail(function() wait(0.1) end)
