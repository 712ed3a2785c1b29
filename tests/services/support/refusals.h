#pragma once

#include "services/support/game_pilot.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <span>

namespace testing_support {

/// A request the server must refuse: what it tries, its method and arguments, and the code.
struct Refusal {
    const char* what;
    const char* method;
    const char* args;
    int code;
};

/// Sends each refused request and expects its code, a readable text, and the stored profile's
/// `kept` keys as they were before it.
inline void ExpectRefusedChangingNothing(GamePilot& pilot, std::span<const Refusal> refusals,
                                         std::initializer_list<const char*> kept) {
    for (const Refusal& refusal : refusals) {
        const engine::ValueDict before = pilot.Stored();
        const engine::ValueDict reply = pilot.Call(refusal.method, refusal.args);
        EXPECT_EQ(reply.At("code").ToInt32(), refusal.code) << refusal.what;
        EXPECT_FALSE(reply.At("errorMsg").ToString().empty()) << refusal.what;
        const engine::ValueDict after = pilot.Stored();
        for (const char* key : kept)
            EXPECT_EQ(after.At(key).ToString(), before.At(key).ToString()) << refusal.what << ": " << key;
    }
}

} // namespace testing_support
