/*
 * Turns the lines of a recipe into a TerrainRecipe. Read walks the lines in file order, sets grid,
 * paint and sky values itself and passes every other command to ReadFeature, which makes one
 * shaping step of it. Settings overwrite what was there before, while bands and features are
 * appended, so their order in the recipe counts. Values are checked as they are read, because the
 * shaper later divides by several of them without looking again.
 */
#include "terrain_recipe.h"

#include <filesystem>
#include <sstream>

namespace terrain {

using recipe::NumberOr;
using recipe::RecipeLine;
using recipe::RequireNumber;

namespace {

// "x,z x,z ..." as the words after "points".
std::vector<std::pair<float, float>> ReadPoints(const RecipeLine& line, const std::string& text) {
    std::vector<std::pair<float, float>> points;
    std::istringstream parts(text);
    std::string part;
    // The parts are split at semicolons: "0,0;100,50" gives two points. A semicolon at the very
    // end adds nothing, but an empty part between two of them has no comma and is a fault.
    while (std::getline(parts, part, ';')) {
        const auto comma = part.find(',');
        if (comma == std::string::npos)
            line.Fail("point '" + part + "' is not x,z");
        points.emplace_back(line.Number(part.substr(0, comma)), line.Number(part.substr(comma + 1)));
    }
    // A carve follows the segments between neighbouring points, and a single point has no segment.
    if (points.size() < 2)
        line.Fail("a path needs two points or more");
    return points;
}

// Fills only the fields that the command's kind uses and leaves the others at their defaults. Some
// recipe words land in a field of another name: a carve's "floor" in depth, a terrace's "above" in
// height, the dunes' "wavelength" in scale and a warp's "amount" in amplitude. Apply and Shape
// read the fields by this same mapping, so a change here needs one there.
Feature ReadFeature(const RecipeLine& line) {
    using Kind = Feature::Kind;
    Feature f;
    if (line.command == "noise") {
        const auto p = line.Pairs({"amplitude", "scale", "octaves", "ridged"});
        f.kind = Kind::Noise;
        f.amplitude = RequireNumber(line, p, "amplitude");
        f.scale = RequireNumber(line, p, "scale");
        // The default here is 4, not the 1 of the struct; Apply cuts the number to a whole one.
        f.octaves = NumberOr(line, p, "octaves", 4);
        f.ridged = NumberOr(line, p, "ridged", 0);
    } else if (line.command == "hill") {
        const auto p = line.Pairs({"x", "z", "radius", "height", "sharpness"});
        f.kind = Kind::Hill;
        f.x = RequireNumber(line, p, "x");
        f.z = RequireNumber(line, p, "z");
        f.radius = RequireNumber(line, p, "radius");
        f.height = RequireNumber(line, p, "height");
        f.sharpness = NumberOr(line, p, "sharpness", 2);
    } else if (line.command == "ridge") {
        const auto p = line.Pairs({"x", "z", "x2", "z2", "width", "height"});
        f.kind = Kind::Ridge;
        f.x = RequireNumber(line, p, "x");
        f.z = RequireNumber(line, p, "z");
        f.x2 = RequireNumber(line, p, "x2");
        f.z2 = RequireNumber(line, p, "z2");
        f.width = RequireNumber(line, p, "width");
        f.height = RequireNumber(line, p, "height");
    } else if (line.command == "carve") {
        const auto p = line.Pairs({"points", "width", "floor"});
        f.kind = Kind::Carve;
        const auto points = p.find("points");
        if (points == p.end())
            line.Fail("'carve' needs 'points'");
        f.points = ReadPoints(line, points->second);
        f.width = RequireNumber(line, p, "width");
        // This is the height the bed is lowered to, measured like all heights, not a distance
        // below the ground.
        f.depth = RequireNumber(line, p, "floor");
    } else if (line.command == "plateau") {
        const auto p = line.Pairs({"height", "softness"});
        f.kind = Kind::Plateau;
        f.height = RequireNumber(line, p, "height");
        f.softness = NumberOr(line, p, "softness", 0.15f);
    } else if (line.command == "terrace") {
        const auto p = line.Pairs({"step", "sharpness", "above"});
        f.kind = Kind::Terrace;
        f.step = RequireNumber(line, p, "step");
        f.sharpness = NumberOr(line, p, "sharpness", 0.7f);
        // Ground at or below this height keeps its shape, and the steps are counted from it.
        f.height = NumberOr(line, p, "above", 0);
        // The shaper divides by the step, and the shared check at the end does not cover it.
        if (f.step <= 0)
            line.Fail("'step' must be above 0");
    } else if (line.command == "dunes") {
        const auto p = line.Pairs({"amplitude", "wavelength", "direction"});
        f.kind = Kind::Dunes;
        f.amplitude = RequireNumber(line, p, "amplitude");
        f.scale = RequireNumber(line, p, "wavelength");
        f.direction = NumberOr(line, p, "direction", 0);
    } else if (line.command == "border") {
        const auto p = line.Pairs({"width", "depth"});
        f.kind = Kind::Border;
        f.width = RequireNumber(line, p, "width");
        f.depth = RequireNumber(line, p, "depth");
    } else if (line.command == "warp") {
        const auto p = line.Pairs({"amount", "scale"});
        f.kind = Kind::Warp;
        f.amplitude = RequireNumber(line, p, "amount");
        f.scale = RequireNumber(line, p, "scale");
    } else {
        line.Fail("unknown command '" + line.command + "'");
    }
    // These sizes are divisors or fade distances in the shaper. Scale can be tested for every kind
    // because kinds that do not set it keep 1, but radius and width stay 0 where they are unused,
    // so they are tested only for the kinds that need them.
    if (f.scale <= 0 || (f.kind == Kind::Hill && f.radius <= 0) || (f.kind == Kind::Ridge && f.width <= 0) ||
        (f.kind == Kind::Carve && f.width <= 0) || (f.kind == Kind::Border && f.width <= 0))
        line.Fail("sizes must be above 0");
    return f;
}

} // namespace

TerrainRecipe TerrainRecipe::Read(const std::string& path) {
    TerrainRecipe r;
    // The stem names the output files and the descriptor: "maps/isle.txt" gives "isle".
    r.name = std::filesystem::path(path).stem().string();
    for (const RecipeLine& line : recipe::ReadRecipe(path)) {
        const std::string& c = line.command;
        if (c == "grid") {
            const auto p = line.Pairs({"seed", "size", "samples", "sea", "base"});
            // Seed, sea and base fall back to 1, 0 and 0 when left out, whereas size and samples
            // keep the value they have. A second grid line therefore resets the first three.
            r.seed = static_cast<std::uint32_t>(line.Integer(p.contains("seed") ? p.at("seed") : "1"));
            r.size = NumberOr(line, p, "size", r.size);
            r.samples = p.contains("samples") ? line.Integer(p.at("samples")) : r.samples;
            r.seaLevel = NumberOr(line, p, "sea", 0);
            r.base = NumberOr(line, p, "base", 0);
            if (r.size < 7200)
                line.Fail("a terrain is at least 7200 units each way");
            // Samples are the corners of the cells, hence the plus 1: 161 samples make 160 cells,
            // each 64 units wide at the default size of 10240.
            if (r.samples < 17 || r.samples > 1025 || (r.samples - 1) % 16 != 0)
                line.Fail("'samples' is 16 times a whole number, plus 1 (17 to 1025)");
        } else if (c == "band") {
            const auto p = line.Pairs({"height", "colour"});
            if (!p.contains("colour"))
                line.Fail("'band' needs 'colour'");
            const Band band{RequireNumber(line, p, "height"), line.Colour(p.at("colour"))};
            // BandColour searches from the lowest band up and blends over the gap between two
            // heights, so each height must be above the one before.
            if (!r.bands.empty() && band.height <= r.bands.back().height)
                line.Fail("bands go up in height");
            r.bands.push_back(band);
        } else if (c == "beach" || c == "rock" || c == "snow") {
            const auto p = line.Pairs({"colour", "below", "slope", "above"});
            // The reference picks the field to paint, so the colour is read once for the three
            // commands; the thresholds differ and are read one by one below.
            recipe::Rgb& colour = c == "beach" ? r.beach : c == "rock" ? r.rock : r.snow;
            if (p.contains("colour"))
                colour = line.Colour(p.at("colour"));
            if (c == "beach")
                r.beachHeight = NumberOr(line, p, "below", r.beachHeight);
            if (c == "rock")
                r.rockSlope = NumberOr(line, p, "slope", r.rockSlope);
            if (c == "snow") {
                r.snowHeight = NumberOr(line, p, "above", r.snowHeight);
                r.snowSlope = NumberOr(line, p, "slope", r.snowSlope);
            }
        } else if (c == "vary") {
            const auto p = line.Pairs({"amount"});
            r.vary = RequireNumber(line, p, "amount");
        } else if (c == "sky") {
            const auto p = line.Pairs({"zenith", "horizon", "clouds"});
            if (p.contains("zenith"))
                r.skyZenith = line.Colour(p.at("zenith"));
            if (p.contains("horizon"))
                r.skyHorizon = line.Colour(p.at("horizon"));
            r.cloudiness = NumberOr(line, p, "clouds", r.cloudiness);
        } else if (c == "fog") {
            const auto p = line.Pairs({"colour", "start", "end"});
            if (p.contains("colour"))
                r.fogColour = line.Colour(p.at("colour"));
            r.fogStart = NumberOr(line, p, "start", r.fogStart);
            r.fogEnd = NumberOr(line, p, "end", r.fogEnd);
            // The test runs on the merged values: a line that gives only a start of 20000 fails
            // against the default end of 16000.
            if (r.fogEnd <= r.fogStart)
                line.Fail("the fog ends after it starts");
        } else if (c == "sun") {
            const auto p = line.Pairs({"colour", "x", "y", "z", "ambient"});
            if (p.contains("colour"))
                r.sunColour = line.Colour(p.at("colour"));
            if (p.contains("ambient"))
                r.ambient = line.Colour(p.at("ambient"));
            r.sunX = NumberOr(line, p, "x", r.sunX);
            r.sunY = NumberOr(line, p, "y", r.sunY);
            r.sunZ = NumberOr(line, p, "z", r.sunZ);
            // A y below 0 also means that the direction has a length, by which Encode divides.
            if (r.sunY >= 0)
                line.Fail("the sun shines downwards (y below 0)");
        } else if (c == "water") {
            const auto p = line.Pairs({"shallow", "deep", "depth"});
            if (p.contains("shallow"))
                r.waterShallow = line.Colour(p.at("shallow"));
            if (p.contains("deep"))
                r.waterDeep = line.Colour(p.at("deep"));
            r.waterDepth = NumberOr(line, p, "depth", r.waterDepth);
        } else {
            // Anything not handled above is taken as a shaping step; ReadFeature reports the word
            // if it does not know it either.
            r.features.push_back(ReadFeature(line));
        }
    }
    if (r.bands.empty())
        throw recipe::RecipeError(path, 1, "a terrain needs at least one 'band'");
    return r;
}

} // namespace terrain
