/*
 * Drives the vapour effect only through the "StartAerobatic" message and reads the result from its
 * alpha and from the particle emission rate. Make builds the effect on a particle system, Start
 * broadcasts a manoeuvre, and the test then steps fixed frames and counts the blinks.
 */
#include "engine/particles/particle_system.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene_fixture.h"
#include "game/battle/flight/aerobatic_type.h"
#include "game/battle/flight/climbout_airflow.h"
#include "game/core/base/messenger.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace Zarn {
namespace {

class ClimboutAirflowTest : public SceneTest {
protected:
    static constexpr double kStep = 0.02;

    ClimboutAirflow& Make() {
        engine::GameObject& object = engine::GameObject::Create("ClimboutAirflow");
        // The rate of 30 is set before the effect is added, and it is the full emission that the
        // alpha later scales: half alpha gives 15.
        object.AddComponent<engine::ParticleSystem>().emission.rateOverTime = 30.0f;
        ClimboutAirflow& airflow = object.AddComponent<ClimboutAirflow>();
        Frame(kStep);
        return airflow;
    }
    static float Rate(const ClimboutAirflow& airflow) { return airflow.particles->emission.rateOverTime.constant; }
    static void Start(AerobaticType type) { Messenger<AerobaticType, bool>::Broadcast("StartAerobatic", type, false); }
};

// Unseen in level flight; a climb-out makes the vapour blink five times in about two seconds, up to its
// full emission, and leaves it unseen again. Other manoeuvres leave it alone.
TEST_F(ClimboutAirflowTest, AClimbOutBlinksTheVapourFiveTimesAndEndsUnseen) {
    ClimboutAirflow& airflow = Make();
    EXPECT_EQ(Rate(airflow), 0.0f) << "unseen before any climb-out";

    Start(AerobaticType::FlipFlop);
    Frames(5, kStep);
    EXPECT_EQ(airflow.Alpha(), 0.0f);

    Start(AerobaticType::Climbout);
    Frames(5, kStep);
    // Five frames are 0.1 s, half of a 0.2 s fade. One frame changes the alpha by about 0.1, so
    // the tolerance allows for being one frame off.
    EXPECT_NEAR(airflow.Alpha(), 0.5f, 0.11f) << "half way into the first fade-in";
    EXPECT_NEAR(Rate(airflow), 30.0f * airflow.Alpha(), 1e-3f);
    float brightest = 0.0f;
    int rises = 0;
    float last = airflow.Alpha();
    bool rising = true;
    for (int i = 0; i < 120; ++i) {
        Frame(kStep);
        brightest = std::max(brightest, airflow.Alpha());
        // Counts a peak when the alpha falls after not falling. A level stretch counts as rising,
        // but with no drop after it the final rest at zero adds nothing.
        if (rising && airflow.Alpha() < last)
            ++rises;
        rising = airflow.Alpha() >= last;
        last = airflow.Alpha();
    }
    EXPECT_EQ(rises, 5) << "five blinks";
    EXPECT_GT(brightest, 0.9f);
    EXPECT_EQ(airflow.Alpha(), 0.0f) << "over after about two seconds";
    EXPECT_EQ(Rate(airflow), 0.0f);
}

} // namespace
} // namespace Zarn
