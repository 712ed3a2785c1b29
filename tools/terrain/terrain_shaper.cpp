/*
 * Computes a terrain's heights and colours from a recipe and packs them as two PNG images and a
 * JSON descriptor. Shape first runs every feature over each grid point, each step taking the
 * height the last one left, and then paints in a second pass, because a slope needs the finished
 * heights of the neighbours. Encode takes that result, turns the rows over for the images and
 * scales the heights to 16 bits. All randomness comes from hashing the seed with lattice
 * coordinates, with no stored state, so a point's value does not depend on the order in which
 * points are visited.
 */
#include "terrain_shaper.h"

#include "png_file.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

namespace terrain {
namespace {

// Each input has its own multiplier, so swapping x and z gives another value. The casts to
// unsigned make negative coordinates wrap in a defined way, and the shifts carry high bits down
// into the low ones, which Lattice uses.
std::uint32_t Hash(std::uint32_t seed, std::int32_t x, std::int32_t z) {
    std::uint32_t h =
        seed * 0x9E3779B1u ^ static_cast<std::uint32_t>(x) * 0x85EBCA77u ^ static_cast<std::uint32_t>(z) * 0xC2B2AE3Du;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return h;
}

// Takes 24 bits, as many as a float holds exactly: 0 becomes -1 and 0xFFFFFF becomes 1.
float Lattice(std::uint32_t seed, std::int32_t x, std::int32_t z) {
    return static_cast<float>(Hash(seed, x, z) & 0xFFFFFF) / static_cast<float>(0xFFFFFF) * 2.0f - 1.0f;
}

// Maps 0..1 onto itself with no slope at either end, so that neighbouring noise cells join without
// a crease.
float Smooth(float t) {
    return t * t * (3.0f - 2.0f * t);
}

// Value noise in -1..1 over a unit lattice.
float ValueNoise(std::uint32_t seed, float x, float z) {
    // Rounds down rather than towards zero: -0.25 lies in cell -1 at 0.75. A plain cast would put
    // it in cell 0 with a negative fraction.
    const float fx = std::floor(x), fz = std::floor(z);
    const auto ix = static_cast<std::int32_t>(fx), iz = static_cast<std::int32_t>(fz);
    const float tx = Smooth(x - fx), tz = Smooth(z - fz);
    const float a = Lattice(seed, ix, iz), b = Lattice(seed, ix + 1, iz);
    const float c = Lattice(seed, ix, iz + 1), d = Lattice(seed, ix + 1, iz + 1);
    return (a + (b - a) * tx) + ((c + (d - c) * tx) - (a + (b - a) * tx)) * tz;
}

// Adds layers of noise, each with half the strength and about twice the detail of the last.
// Dividing by the summed strengths (1.875 for four octaves) keeps the result in -1..1, so a
// feature's amplitude means the same for any number of octaves.
float Fractal(std::uint32_t seed, float x, float z, int octaves, bool ridged) {
    float sum = 0, amplitude = 1, total = 0;
    for (int i = 0; i < octaves; ++i) {
        float n = ValueNoise(seed + static_cast<std::uint32_t>(i) * 7919u, x, z);
        // Folds the noise so that its zero crossings become crests at 1 and both extremes become
        // valleys at -1.
        if (ridged)
            n = 1.0f - 2.0f * std::fabs(n);
        sum += n * amplitude;
        total += amplitude;
        amplitude *= 0.5f;
        // The factor is not a whole number, which keeps the layers' lattice lines from falling on
        // each other again and again.
        x *= 2.03f;
        z *= 2.03f;
    }
    return sum / total;
}

float SmoothStep(float edge0, float edge1, float x) {
    const float t = std::clamp((x - edge0) / (edge1 - edge0), 0.0f, 1.0f);
    return Smooth(t);
}

// Projects the point on the line and clamps to the segment, so that beyond an end the distance is
// to that end. A segment of no length counts as its first point.
float SegmentDistance(float px, float pz, float ax, float az, float bx, float bz) {
    const float dx = bx - ax, dz = bz - az;
    const float length2 = dx * dx + dz * dz;
    const float t = length2 > 0 ? std::clamp(((px - ax) * dx + (pz - az) * dz) / length2, 0.0f, 1.0f) : 0.0f;
    const float ex = px - (ax + t * dx), ez = pz - (az + t * dz);
    return std::sqrt(ex * ex + ez * ez);
}

// Gives the new height of one point whose height so far is h. The half size of the grid matters
// only to a border; a warp changes nothing here, since Shape deals with it.
float Apply(const Feature& f, std::uint32_t seed, float x, float z, float h, float half) {
    using Kind = Feature::Kind;
    switch (f.kind) {
    case Kind::Noise:
        return h + f.amplitude * Fractal(seed, x / f.scale, z / f.scale, static_cast<int>(f.octaves), f.ridged > 0);
    case Kind::Hill: {
        const float d = std::hypot(x - f.x, z - f.z) / f.radius;
        // The radius is where about 37% of the height is left, not where the hill ends. A higher
        // sharpness flattens the top and steepens the side.
        return h + f.height * std::exp(-std::pow(d, f.sharpness));
    }
    case Kind::Ridge: {
        const float d = SegmentDistance(x, z, f.x, f.z, f.x2, f.z2) / f.width;
        return h + f.height * std::exp(-d * d);
    }
    case Kind::Carve: {
        float d = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i + 1 < f.points.size(); ++i)
            d = std::min(d, SegmentDistance(x, z, f.points[i].first, f.points[i].second, f.points[i + 1].first,
                                            f.points[i + 1].second));
        // For a width of 100 the bed is fully cut up to 35 units from the path and the ground is
        // untouched from 100 on.
        const float inside = 1.0f - SmoothStep(f.width * 0.35f, f.width, d);
        // Taking the lower of the two means that a carve never raises ground already below its
        // floor. Halfway up the bank, ground at 50 over a floor of -10 ends at 20.
        return h + (std::min(h, f.depth) - h) * inside;
    }
    case Kind::Plateau:
        // Height above the limit is squeezed, not cut off: with a limit of 300 and a softness of
        // 0.15, 400 becomes 315.
        return h > f.height ? f.height + (h - f.height) * f.softness : h;
    case Kind::Terrace: {
        if (h <= f.height)
            return h;
        const float steps = (h - f.height) / f.step;
        const float whole = std::floor(steps);
        // Sharpness is the flat share of each step. With steps of 50 from 0 and a sharpness of
        // 0.7, a height of 120 is 2.4 steps and drops to 100, while 142.5 is 2.85 steps, halfway
        // up the rise, and gives 125.
        const float rise = SmoothStep(f.sharpness, 1.0f, steps - whole);
        return f.height + (whole + rise) * f.step;
    }
    case Kind::Dunes: {
        const float angle = f.direction * 3.14159265f / 180.0f;
        // The distance along the direction, given in degrees, sets the phase, so crests run across
        // it; the noise below shifts them by up to 400 units so that they are not straight.
        const float along = x * std::cos(angle) + z * std::sin(angle);
        const float bend = 400.0f * ValueNoise(seed + 31u, x / 2600.0f, z / 2600.0f);
        const float phase = (along + bend) / f.scale;
        // A dune rises slowly and drops steeply on its lee side.
        const float saw = phase - std::floor(phase);
        // Both branches give 1 at 0.8, and the profile is 0 at either end of the wave, so the
        // dunes join without a jump.
        const float profile = saw < 0.8f ? Smooth(saw / 0.8f) : Smooth((1.0f - saw) / 0.2f);
        // Varies the dunes' strength from place to place between 0.2 and 1.
        const float patch = 0.6f + 0.4f * ValueNoise(seed + 57u, x / 1800.0f, z / 1800.0f);
        return h + f.amplitude * profile * patch;
    }
    case Kind::Border: {
        // Distance to the nearest side of the square grid. At the side itself the height becomes
        // exactly -depth, and from width inwards it is unchanged.
        const float edge = half - std::max(std::fabs(x), std::fabs(z));
        const float t = 1.0f - SmoothStep(0.0f, f.width, edge);
        return h + (-f.depth - h) * t;
    }
    case Kind::Warp:
        return h;
    }
    return h;
}

recipe::Rgb Mix(recipe::Rgb a, recipe::Rgb b, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

// Needs at least one band, in rising order. Heights outside the bands take the colour of the
// nearest end; between bands at 0 and 100, a height of 25 is a quarter of the way to the upper
// colour.
recipe::Rgb BandColour(const std::vector<Band>& bands, float h) {
    if (h <= bands.front().height)
        return bands.front().colour;
    for (std::size_t i = 0; i + 1 < bands.size(); ++i) {
        if (h <= bands[i + 1].height)
            return Mix(bands[i].colour, bands[i + 1].colour,
                       (h - bands[i].height) / (bands[i + 1].height - bands[i].height));
    }
    return bands.back().colour;
}

// The clamp matters because the shade factor can lift a channel above 1.
std::uint8_t Byte(float v) {
    return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

} // namespace

ShapedTerrain Shape(const TerrainRecipe& r) {
    ShapedTerrain t;
    t.samples = r.samples;
    // One cell fewer than samples, so the outer samples lie on the edges of the terrain and the
    // origin is its middle.
    t.cell = r.size / static_cast<float>(r.samples - 1);
    const float half = r.size * 0.5f;
    t.heights.resize(static_cast<std::size_t>(r.samples) * r.samples);
    for (int row = 0; row < r.samples; ++row) {
        for (int column = 0; column < r.samples; ++column) {
            const float x0 = -half + column * t.cell, z0 = -half + row * t.cell;
            float x = x0, z = z0, h = r.base;
            std::uint32_t seed = r.seed;
            for (const Feature& f : r.features) {
                // Every feature moves the seed on, even one without noise, so two equal noise
                // lines give different patterns. Inserting or removing a feature therefore changes
                // the noise of all that follow.
                ++seed;
                // The bend holds for the features after it until the next warp, which starts from
                // the plain grid position again and so replaces this one instead of adding to it.
                if (f.kind == Feature::Kind::Warp) {
                    // Later shapes see bent coordinates, which takes the geometric look off them.
                    x = x0 + f.amplitude * ValueNoise(seed, x0 / f.scale, z0 / f.scale);
                    // The offset seed makes the shift in z independent of the one in x.
                    z = z0 + f.amplitude * ValueNoise(seed + 101u, x0 / f.scale, z0 / f.scale);
                    continue;
                }
                // A border uses the plain position, so that the rim follows the true edge of the
                // grid even after a warp.
                h = Apply(f, seed, f.kind == Feature::Kind::Border ? x0 : x, f.kind == Feature::Kind::Border ? z0 : z,
                          h, half);
            }
            t.heights[static_cast<std::size_t>(row) * r.samples + column] = h;
        }
    }

    t.colours.resize(t.heights.size() * 3);
    // Clamping repeats the outer samples, so the slope below can ask for neighbours beyond the
    // grid.
    auto at = [&](int c, int rw) {
        c = std::clamp(c, 0, r.samples - 1);
        rw = std::clamp(rw, 0, r.samples - 1);
        return t.heights[static_cast<std::size_t>(rw) * r.samples + c];
    };
    for (int row = 0; row < r.samples; ++row) {
        for (int column = 0; column < r.samples; ++column) {
            const float h = at(column, row);
            const float gx = (at(column + 1, row) - at(column - 1, row)) / (2.0f * t.cell);
            const float gz = (at(column, row + 1) - at(column, row - 1)) / (2.0f * t.cell);
            // 0 for flat ground, towards 1 for a cliff.
            const float slope = 1.0f - 1.0f / std::sqrt(1.0f + gx * gx + gz * gz);
            // Bands, snow and beach are measured from sea level, so moving the sea moves the paint
            // with it.
            const float above = h - r.seaLevel;
            recipe::Rgb c = BandColour(r.bands, above);
            // The coats go on in order, each over the last: rock, snow, then beach. At the default
            // 0.45 rock begins at about 57 degrees.
            c = Mix(c, r.rock, SmoothStep(r.rockSlope, r.rockSlope + 0.12f, slope));
            // Lets the snow line wander by up to 90 units; the default height of 1e9 keeps snow
            // off altogether.
            const float snowline = r.snowHeight + 90.0f * ValueNoise(r.seed + 5u, column * 0.35f, row * 0.35f);
            c = Mix(c, r.snow,
                    SmoothStep(snowline, snowline + 60.0f, above) *
                        (1.0f - SmoothStep(r.snowSlope, r.snowSlope + 0.1f, slope)));
            // At the default of 20, sand covers everything up to 12 above the sea, the sea bed
            // included, and is gone at 20.
            c = Mix(c, r.beach, 1.0f - SmoothStep(r.beachHeight * 0.6f, r.beachHeight, above));
            // One factor for all three channels changes the brightness and not the hue, by up to
            // 5% at the default.
            const float shade = 1.0f + r.vary * Lattice(r.seed + 9u, column, row);
            const std::size_t i = (static_cast<std::size_t>(row) * r.samples + column) * 3;
            t.colours[i] = Byte(c.r * shade);
            t.colours[i + 1] = Byte(c.g * shade);
            t.colours[i + 2] = Byte(c.b * shade);
        }
    }
    return t;
}

namespace {

std::string Number(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%.4f", static_cast<double>(v));
    return text;
}

std::string Colour(recipe::Rgb c) {
    return "[" + Number(c.r) + ", " + Number(c.g) + ", " + Number(c.b) + "]";
}

} // namespace

TerrainFiles Encode(const TerrainRecipe& r, const ShapedTerrain& t) {
    const auto [low, high] = std::minmax_element(t.heights.begin(), t.heights.end());
    // Whole numbers around the true range, written to the descriptor so that a reader can turn
    // grey values back into heights. The span is at least 1, so level ground at 5 gives 5 to 6 and
    // all zeros instead of a division by zero.
    const float minHeight = std::floor(*low), maxHeight = std::max(std::ceil(*high), minHeight + 1.0f);
    std::vector<std::uint16_t> grey(t.heights.size());
    // The map's top row is the grid's far edge, as an image is looked at from above.
    for (int row = 0; row < t.samples; ++row) {
        for (int column = 0; column < t.samples; ++column) {
            const float h = t.heights[static_cast<std::size_t>(row) * t.samples + column];
            grey[static_cast<std::size_t>(t.samples - 1 - row) * t.samples + column] =
                static_cast<std::uint16_t>(std::lround((h - minHeight) / (maxHeight - minHeight) * 65535.0f));
        }
    }
    std::vector<std::uint8_t> colours(t.colours.size());
    // Turns the rows over just as for the heights, so that both images match pixel for pixel.
    for (int row = 0; row < t.samples; ++row)
        std::copy_n(t.colours.begin() + static_cast<std::ptrdiff_t>(row) * t.samples * 3, t.samples * 3,
                    colours.begin() + static_cast<std::ptrdiff_t>(t.samples - 1 - row) * t.samples * 3);

    TerrainFiles files;
    files.heightPng = EncodeGrey16(t.samples, t.samples, grey);
    files.colourPng = EncodeRgb8(t.samples, t.samples, colours);
    // The descriptor holds a direction of length 1: the default y of -0.6 is divided by about
    // 0.938 and comes out near -0.64.
    const float sunLength = std::sqrt(r.sunX * r.sunX + r.sunY * r.sunY + r.sunZ * r.sunZ);
    files.descriptor = "{\n"
                       "  \"name\": \"" +
                       r.name +
                       "\",\n"
                       "  \"samples\": " +
                       std::to_string(t.samples) +
                       ",\n"
                       "  \"size\": " +
                       Number(r.size) +
                       ",\n"
                       "  \"minHeight\": " +
                       Number(minHeight) +
                       ",\n"
                       "  \"maxHeight\": " +
                       Number(maxHeight) +
                       ",\n"
                       "  \"seaLevel\": " +
                       Number(r.seaLevel) +
                       ",\n"
                       "  \"skyZenith\": " +
                       Colour(r.skyZenith) +
                       ",\n"
                       "  \"skyHorizon\": " +
                       Colour(r.skyHorizon) +
                       ",\n"
                       "  \"clouds\": " +
                       Number(r.cloudiness) +
                       ",\n"
                       "  \"fogColour\": " +
                       Colour(r.fogColour) +
                       ",\n"
                       "  \"fogStart\": " +
                       Number(r.fogStart) +
                       ",\n"
                       "  \"fogEnd\": " +
                       Number(r.fogEnd) +
                       ",\n"
                       "  \"sunColour\": " +
                       Colour(r.sunColour) +
                       ",\n"
                       "  \"sunDirection\": [" +
                       Number(r.sunX / sunLength) + ", " + Number(r.sunY / sunLength) + ", " +
                       Number(r.sunZ / sunLength) +
                       "],\n"
                       "  \"ambient\": " +
                       Colour(r.ambient) +
                       ",\n"
                       "  \"waterShallow\": " +
                       Colour(r.waterShallow) +
                       ",\n"
                       "  \"waterDeep\": " +
                       Colour(r.waterDeep) +
                       ",\n"
                       "  \"waterDepth\": " +
                       Number(r.waterDepth) +
                       "\n"
                       "}\n";
    return files;
}

} // namespace terrain
