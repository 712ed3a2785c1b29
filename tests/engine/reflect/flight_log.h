#pragma once

#include "engine/math/vector.h"
#include "tests/engine/reflect/hangar_fixture.h"

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine::test {

/// What a flight carries; the members combine.
enum class [[clang::flag_enum]] Cargo : std::uint8_t { Mail = 1, Fuel = 2, Crew = 4 };

/// A record with a field of every kind a value can hold, for the conversions to walk through.
struct FlightLog {
    bool landed = false;
    std::int8_t tilt = -3;
    std::int16_t altitude = 1200;
    int minutes = 95;
    std::int64_t distance = 5'000'000'000;
    std::uint8_t wings = 2;
    std::uint16_t seats = 180;
    std::uint32_t flights = 7;
    std::uint64_t serial = 18'000'000'000'000'000'000u;
    float fuel = 0.5f;
    double heading = 271.25;
    char16_t grade = u'B';
    Livery livery = Livery::Desert;
    Cargo cargo = Cargo::Mail;
    Vector2 stick{0.25f, -1.0f};
    Vector3 position{1.0f, 2.0f, 3.0f};
    Quaternion attitude;
    std::string pilot = "Ada";
    std::vector<int> legs{3, 1, 2};
    std::map<std::string, int> crew{{"navigator", 1}, {"gunner", 2}};
    std::unordered_map<std::string, double> rates{{"b", 2.0}, {"a", 1.0}};
    Engine spare;

    std::vector<std::string> Stops(const std::vector<std::string>& extra) const {
        std::vector<std::string> stops{pilot};
        stops.insert(stops.end(), extra.begin(), extra.end());
        return stops;
    }
};

} // namespace engine::test
