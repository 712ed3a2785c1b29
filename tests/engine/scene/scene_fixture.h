#pragma once

#include "engine/scene/clock.h"
#include "engine/scene/engine.h"

#include <gtest/gtest.h>
#include <memory>

/// An engine on a manual clock, torn down after each test. `Frame` advances the clock and runs
/// one frame.
class SceneTest : public ::testing::Test {
protected:
    void SetUp() override { engine = std::make_unique<engine::Engine>(&clock); }
    void TearDown() override { engine.reset(); }

    void Frame(double seconds = 0.02) { engine->RunFrames(1, seconds); }
    void Frames(int count, double seconds = 0.02) { engine->RunFrames(count, seconds); }

    engine::ManualClock clock;
    std::unique_ptr<engine::Engine> engine;
};
