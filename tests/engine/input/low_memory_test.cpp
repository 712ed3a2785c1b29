#include "engine/input/device_frame.h"
#include "engine/input/event_pump.h"
#include "engine/scene/engine.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

int lowMemoryNotices = 0;

void CountNotice() {
    ++lowMemoryNotices;
}

// The window system's low-memory notice reaches the engine's own event once per notice, and a
// quitting engine no longer raises it.
TEST(LowMemoryTest, TheSystemNoticeRaisesTheEngineEventOncePerNotice) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_EVENTS), 0) << SDL_GetError();
    lowMemoryNotices = 0;
    {
        Engine engine;
        engine.LowMemory().Add(&CountNotice);

        DeviceFrame::Begin(0.0f);
        EXPECT_EQ(lowMemoryNotices, 0);

        SDL_Event notice{};
        notice.type = SDL_APP_LOWMEMORY;
        ASSERT_EQ(SDL_PushEvent(&notice), 1);
        EXPECT_TRUE(DeviceFrame::Begin(0.1f).lowMemory);
        EXPECT_EQ(lowMemoryNotices, 1);
        EXPECT_FALSE(DeviceFrame::Begin(0.2f).lowMemory);
        EXPECT_EQ(lowMemoryNotices, 1);

        engine.Quit();
        engine.ReportLowMemory();
        EXPECT_EQ(lowMemoryNotices, 1);
    }
    SDL_QuitSubSystem(SDL_INIT_EVENTS);
}

} // namespace
} // namespace engine
