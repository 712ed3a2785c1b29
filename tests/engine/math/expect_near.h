/*
 * Compares two vectors with one non-fatal check per component, so a single call can report x, y
 * and z separately.
 */
#pragma once

#include "engine/math/vector.h"

#include <gtest/gtest.h>

namespace test {

/// Component by component, within `tolerance`.
inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}

} // namespace test
