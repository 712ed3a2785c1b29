/*
 * Checks that a glTF file becomes a ModelAsset, and that a scene template can hang such a model
 * under one of its objects. The tests share one small glTF text, kTriangle, and derive the damaged
 * variants from it by cutting or replacing text. Parsing reports faults through the log and a null
 * model, so the tests pair a null check with a LogCapture. In the template test a missing model is
 * milder: the template still loads and the rest of the object tree is still built.
 */
#include "engine/assets/asset_reader.h"
#include "engine/assets/bundle.h"
#include "engine/assets/content_error.h"
#include "engine/assets/model_asset.h"
#include "engine/assets/scene_template.h"
#include "engine/assets/template_instantiator.h"
#include "engine/assets/xml_element.h"
#include "engine/base/log.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/transform.h"
#include "tests/engine/render/render_fixture.h"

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

// Changes the first occurrence only. If the text to replace is not there, find returns npos and
// replace throws std::out_of_range, so a later edit to kTriangle cannot quietly turn a damaged
// case into an undamaged one.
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
    // Vertex 1 is written as (1, 0, 0), so it shows the mirroring; the other two have x = 0 and
    // could not.
    EXPECT_FLOAT_EQ(wing->mesh->Vertices()[1].x, -1.0f);
    ASSERT_EQ(wing->components.size(), 1u);
    EXPECT_EQ(wing->components[0].type, "RotateWing");
    ASSERT_EQ(wing->components[0].fields.size(), 1u);
    // The field is still text at this stage: the parser does not turn "true" into a bool.
    EXPECT_EQ(wing->components[0].fields[0].text, "true");
}

// Whatever is wrong with the file, it is one logged error and no model, never a crash.
TEST(ModelAssetTest, ADamagedFileIsALoggedErrorAndNoModel) {
    const std::string whole = kTriangle;
    struct Case {
        const char* what;
        std::string text;
    };
    // Some cases need their numbers explained. The buffer holds 36 bytes, three vertices of 12
    // bytes each, so a count of 300 would need 3600. The indices case points at accessor 7, while
    // only accessor 0 exists. The circle makes node 0 its own child, and the second root is node
    // 1, already a child of node 0. The binary header is built with an explicit length because its
    // zero bytes would end a plain C string early.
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
        // The case's label doubles as the model's name, so the message counted below must quote
        // it.
        EXPECT_EQ(ModelAsset::Parse(Bytes(c.text), c.what), nullptr) << c.what;
        EXPECT_EQ(log.Count(LogLevel::Error, std::string("model ") + c.what + " cannot be read"), 1) << c.what;
    }
}

// A template's object carries a model of its own bundle: the loader reads it with the template and
// building the template hangs the model's nodes under the object, after its written children.
class TemplateModelTest : public engine::testing::RenderTest {};

TEST_F(TemplateModelTest, AnObjectCarriesAModelOfItsBundleAndAMissingOneIsALoggedFault) {
    // Makes the packed form of a Bird whose Body names the given model and has one written child,
    // Tag. Only the model name differs between the two templates.
    const auto packed = [](const char* model) {
        const std::string xml = std::string(R"(<Object name="Bird"><Object name="Body" model=")") + model +
                                R"("><Object name="Tag"/></Object></Object>)";
        return engine::SceneTemplate::FromXml(engine::XmlElement::Parse(xml, "bird.xml"), "Bird").Encode();
    };
    engine::BundleWriter writer;
    writer.Add("Bird.tpl", packed("Wing"));
    writer.Add("Lost.tpl", packed("Nothing"));
    // The template names the model "Wing", without the extension of its entry.
    writer.Add("Wing.gltf", std::string_view(kTriangle));
    const auto bundle = engine::Bundle::FromMemory(writer.Write(), "animals");
    ASSERT_NE(bundle, nullptr);

    const auto bird = engine::AssetReader::LoadTemplate(*bundle, "Bird");
    ASSERT_NE(bird, nullptr);
    // The model was read along with the template and is kept there under its name, so building
    // needs no further access to the bundle.
    ASSERT_EQ(bird->models.count("Wing"), 1u);
    EXPECT_TRUE(engine::TemplateInstantiator::Check(*bird).empty()) << "a check builds no meshes";
    engine::GameObject& made = engine::TemplateInstantiator::Instantiate(*bird);
    engine::Transform* body = made.GetTransform().Find("Body");
    ASSERT_NE(body, nullptr);
    // One child is the written Tag, the other the root node of the model.
    ASSERT_EQ(body->ChildCount(), 2u);
    EXPECT_EQ(body->GetChild(0).GetGameObject().GetName(), "Tag");
    // The path starts with "Model" because that is the name of the root node in kTriangle, not
    // because of the entry's name.
    engine::Transform* wing = body->Find("Model/Wing_L");
    ASSERT_NE(wing, nullptr);
    EXPECT_NE(wing->GetGameObject().GetComponent<engine::MeshRenderer>(), nullptr);
    EXPECT_EQ(wing->GetGameObject().GetComponent<engine::MeshRenderer>()->mesh->Vertices().size(), 3u);

    engine::LogCapture log;
    // A missing model does not make the load fail: the fault is logged now and reported again when
    // the template is built.
    const auto lost = engine::AssetReader::LoadTemplate(*bundle, "Lost");
    ASSERT_NE(lost, nullptr);
    EXPECT_TRUE(log.Has(LogLevel::Error, "names the model Nothing"));
    std::vector<engine::ContentError> problems;
    // With a list passed in, the fault met while building is handed back to the caller, here as
    // the single entry checked below.
    engine::GameObject& bare = engine::TemplateInstantiator::Instantiate(*lost, nullptr, &problems);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_NE(std::string(problems[0].what()).find("Nothing"), std::string::npos);
    // Only Tag is left under Body, since no model could be hung there.
    EXPECT_EQ(bare.GetTransform().Find("Body")->ChildCount(), 1u) << "the rest is built";
}

TEST(ModelAssetTest, AMissingFileOrBundleIsALoggedError) {
    LogCapture log;
    EXPECT_EQ(ModelAsset::Load("/nonexistent/model.gltf"), nullptr);
    EXPECT_EQ(ModelAsset::FromBundle("/nonexistent/models.ab", "F_C01"), nullptr);
    // Two failed loads must log at least one error each; more are allowed, so the test does not
    // depend on how many steps report the same failure.
    EXPECT_GE(log.Errors(), 2);
}

} // namespace
