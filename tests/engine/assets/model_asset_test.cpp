#include "engine/assets/model_asset.h"
#include "engine/base/log.h"
#include "engine/render/mesh.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using engine::LogCapture;
using engine::LogLevel;
using engine::ModelAsset;

// One triangle at (0,0,0), (1,0,0), (0,1,0) in glTF's space, on a child node placed at x = 2,
// with a component named in the node's extras.
constexpr const char* kTriangle = R"({
 "asset": {"version": "2.0"},
 "scene": 0,
 "scenes": [{"nodes": [0]}],
 "nodes": [
  {"name": "Model", "children": [1]},
  {"name": "Wing_L", "translation": [2, 0, 0], "mesh": 0,
   "extras": {"components": [{"type": "RotateWing", "fields": {"isLeft": "true"}}]}}
 ],
 "meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}],
 "accessors": [{"bufferView": 0, "componentType": 5126, "count": 3, "type": "VEC3",
                "min": [0, 0, 0], "max": [1, 1, 0]}],
 "bufferViews": [{"buffer": 0, "byteOffset": 0, "byteLength": 36}],
 "buffers": [{"byteLength": 36, "uri": "data:application/octet-stream;base64,AAAAAAAAAAAAAAAAAACAPwAAAAAAAAAAAAAAAAAAgD8AAAAA"}]
})";

std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

std::string Replaced(std::string text, const std::string& from, const std::string& to) {
    text.replace(text.find(from), from.size(), to);
    return text;
}

TEST(ModelAssetTest, ReadsNodesMeshesAndComponentsMirroredIntoTheGamesSpace) {
    const auto model = ModelAsset::Parse(Bytes(kTriangle), "triangle");
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->Root().name, "Model");
    EXPECT_EQ(model->TriangleCount(), 1);
    const ModelAsset::Node* wing = model->FindNode("Wing_L");
    ASSERT_NE(wing, nullptr);
    // glTF's x points left: the node at +2 there is at -2 here, and so is its vertex at +1.
    EXPECT_FLOAT_EQ(wing->position.x, -2.0f);
    ASSERT_EQ(wing->mesh->Vertices().size(), 3u);
    EXPECT_FLOAT_EQ(wing->mesh->Vertices()[1].x, -1.0f);
    ASSERT_EQ(wing->components.size(), 1u);
    EXPECT_EQ(wing->components[0].type, "RotateWing");
    ASSERT_EQ(wing->components[0].fields.size(), 1u);
    EXPECT_EQ(wing->components[0].fields[0].text, "true");
}

// Whatever is wrong with the file, it is one logged error and no model, never a crash.
TEST(ModelAssetTest, ADamagedFileIsALoggedErrorAndNoModel) {
    const std::string whole = kTriangle;
    struct Case {
        const char* what;
        std::string text;
    };
    const std::vector<Case> cases = {
        {"empty", ""},
        {"cut in the header", whole.substr(0, 12)},
        {"cut in half", whole.substr(0, whole.size() / 2)},
        {"cut before the last brace", whole.substr(0, whole.size() - 2)},
        {"not JSON", "glTF? no, this is plain text"},
        {"binary header only", std::string("glTF\x02\x00\x00\x00", 8)},
        {"accessor past its buffer", Replaced(whole, "\"count\": 3", "\"count\": 300")},
        {"index past the vertices",
         Replaced(whole, "{\"attributes\": {\"POSITION\": 0}}", "{\"attributes\": {\"POSITION\": 0}, \"indices\": 7}")},
        {"buffer in an outside file", Replaced(whole, "data:application/octet-stream;base64,", "../../secret.bin#")},
        {"nodes in a circle",
         Replaced(whole, "\"name\": \"Model\", \"children\": [1]", "\"name\": \"Model\", \"children\": [0]")},
        {"two roots", Replaced(whole, "\"nodes\": [0]}", "\"nodes\": [0, 1]}")},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(ModelAsset::Parse(Bytes(c.text), c.what), nullptr) << c.what;
        EXPECT_EQ(log.Count(LogLevel::Error, std::string("model ") + c.what + " cannot be read"), 1) << c.what;
    }
}

TEST(ModelAssetTest, AMissingFileOrBundleIsALoggedError) {
    LogCapture log;
    EXPECT_EQ(ModelAsset::Load("/nonexistent/model.gltf"), nullptr);
    EXPECT_EQ(ModelAsset::FromBundle("/nonexistent/models.ab", "F_C01"), nullptr);
    EXPECT_GE(log.Errors(), 2);
}

} // namespace
