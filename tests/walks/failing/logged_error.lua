-- Must fail: an error in the log that the walk did not expect.
host.type("engine::Log").Error("something broke")
wait(0.1)
