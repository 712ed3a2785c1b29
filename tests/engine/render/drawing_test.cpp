/*
 * Renders small scenes to a headless screen and compares single pixels with expected colours, and
 * checks image files and generated meshes without drawing. The camera looks along +z from the
 * origin and clears to black, so black means that nothing was drawn there. Pixel (80, 60) is the
 * centre, and rows count from the top. At a depth of 100 one world unit covers slightly more than
 * one pixel, so an offset of 40 units lands about 41 pixels from the centre. Settings and scene
 * objects carry over from one Draw to the next within a test.
 */
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh.h"
#include "engine/render/quality_settings.h"
#include "engine/render/render_fixture.h"
#include "engine/render/render_texture.h"
#include "engine/render/shader_library.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"

#include <filesystem>

namespace engine::testing {
namespace {

class DrawingTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        camera = &MakeCamera();
        camera->clearFlags = CameraClearFlags::SolidColor;
        camera->backgroundColor = {0, 0, 0, 1};
    }

    MeshRenderer& Add(const Color& color, const Vector3& at, float size, int layer = 0) {
        return MakeQuad(color, at, size, layer);
    }

    // Reads the screen back right after rendering, so the image is a copy of exactly one frame.
    Image Draw() {
        Graphics::RenderFrame();
        return HeadlessContext().ReadScreen();
    }

    Camera* camera = nullptr;
};

TEST_F(DrawingTest, RedTriangleLandsWhereItWasPut) {
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{-20, -20, 100}, {0, 20, 100}, {20, -20, 100}});
    mesh->SetIndices({0, 1, 2});
    MeshRenderer& r = GameObject::Create("Triangle").AddComponent<MeshRenderer>();
    r.mesh = mesh;
    r.SetSharedMaterial(Flat({1, 0, 0, 1}));

    const Image image = Draw();
    EXPECT_EQ(image.Pixel(80, 60), kRed);
    EXPECT_EQ(image.Pixel(2, 2), kBlack);
    EXPECT_EQ(image.Pixel(157, 117), kBlack);
    EXPECT_TRUE(r.IsVisible());
}

TEST_F(DrawingTest, CamerasDrawInDepthOrderAndOnlyTheirLayers) {
    // The green quad fills the view on layer 0, and the small red one sits at the same depth on
    // layer 1. Each camera is masked to one of them.
    Add({0, 1, 0, 1}, {0, 0, 100}, 400);
    Add({1, 0, 0, 1}, {0, 0, 100}, 20, 1);
    camera->cullingMask = 1u << 0;
    Camera& overlay = MakeCamera({}, Quaternion::Identity(), "Overlay");
    overlay.depth = 1;
    // Clearing only depth keeps the green picture, and lets the red quad pass the depth test
    // although the green one lies at the same distance.
    overlay.clearFlags = CameraClearFlags::Depth;
    overlay.cullingMask = 1u << 1;

    Image image = Draw();
    EXPECT_EQ(image.Pixel(80, 60), kRed) << "the overlay draws after the main camera";
    EXPECT_EQ(image.Pixel(5, 5), kGreen);

    overlay.SetEnabled(false);
    image = Draw();
    EXPECT_EQ(image.Pixel(80, 60), kGreen) << "layer 1 is outside the main camera's mask";

    // Cameras are drawn by depth, not by the order they came in.
    overlay.SetEnabled(true);
    // The overlay now goes first, and the main camera's solid clear wipes out its red quad.
    overlay.depth = -1;
    image = Draw();
    EXPECT_EQ(image.Pixel(80, 60), kGreen) << "the main camera now draws last and clears";
}

TEST_F(DrawingTest, WhatNoCameraClearsIsBlackNotTheLastFrame) {
    MeshRenderer& page = Add({0, 1, 0, 1}, {0, 0, 100}, 400);
    ASSERT_EQ(Draw().Pixel(80, 60), kGreen);

    // The scene's only camera now keeps what is under it, as an interface camera does; the
    // page it drew has gone.
    camera->clearFlags = CameraClearFlags::Depth;
    page.GetGameObject().SetActive(false);
    EXPECT_EQ(Draw().Pixel(80, 60), kBlack);

    camera->clearFlags = CameraClearFlags::Nothing;
    page.GetGameObject().SetActive(true);
    ASSERT_EQ(Draw().Pixel(80, 60), kGreen);
    camera->SetEnabled(false);
    EXPECT_EQ(Draw().Pixel(80, 60), kBlack) << "with no camera at all";
}

TEST_F(DrawingTest, OneSortOrderAcrossQueueSortingOrderAndDepth) {
    // The blended quads share position and size, so only their sorting order decides which colour
    // ends on top.
    auto& nearOpaque = Add({0, 0, 1, 1}, {0, 0, 50}, 20);
    auto& farOpaque = Add({0, 1, 0, 1}, {0, 0, 100}, 400);
    auto& blendedA = Add({1, 0, 0, 1}, {0, 0, 40}, 10);
    auto& blendedB = Add({0, 1, 0, 1}, {0, 0, 40}, 10);
    for (MeshRenderer* r : {&blendedA, &blendedB})
        r->GetMaterial()->MakeTransparent();
    blendedA.sortingOrder = 2;
    blendedB.sortingOrder = 1;
    (void)nearOpaque;
    (void)farOpaque;

    Image image = Draw();
    EXPECT_EQ(image.Pixel(80, 60), kRed) << "the higher sorting order is drawn last";
    // Row 43 is 17 pixels above the centre. The blended quads reach about 13 pixels there and the
    // blue one about 21, so this pixel shows the two opaque quads without the blended ones.
    EXPECT_EQ(image.Pixel(80, 43), kBlue) << "opaque depth hides the far quad behind the near one";

    blendedB.sortingOrder = 3;
    image = Draw();
    EXPECT_EQ(image.Pixel(80, 60), kGreen);
}

TEST_F(DrawingTest, RenderTextureTargetWithFinishingHookReadsBack) {
    Add({1, 0, 0, 1}, {0, 0, 100}, 400);
    camera->targetTexture = std::make_shared<RenderTexture>(32, 16);
    auto invert = std::make_shared<Material>(
        Shader::Create("Invert", std::string(ShaderLibrary::BlitVertexSource()),
                       "in vec2 v_Uv; uniform sampler2D _MainTex; out vec4 fragColor;"
                       "void main() { vec4 c = texture(_MainTex, v_Uv); fragColor = vec4(1.0 - c.rgb, 1.0); }"));
    bool culled = false;
    camera->AddPreCullHook([&](Camera&) { culled = true; });
    // The hook gets the finished picture as its source and has to write the result to the
    // destination itself, here by a blit through the inverting material.
    camera->AddRenderImageHook([&](Camera&, const auto& source, const auto& destination) {
        Graphics::Blit(source, destination, invert.get());
    });

    Graphics::RenderFrame();
    const Image image = camera->targetTexture->ReadPixels();
    EXPECT_TRUE(culled);
    ASSERT_EQ(image.width, 32);
    // Pixels are packed with red in the top byte and alpha in the lowest. Inverted red is
    // therefore 00 FF FF with full alpha.
    EXPECT_EQ(image.Pixel(16, 8), 0x00FFFFFFu);
}

TEST_F(DrawingTest, ResolutionScaleStillFillsTheScreen) {
    Add({0, 1, 0, 1}, {0, 0, 100}, 400);
    // The scale is a global setting, so it goes back to 1 before the checks and does not reach
    // later tests.
    QualitySettings::resolutionScale = 0.5f;
    const Image image = Draw();
    QualitySettings::resolutionScale = 1.0f;
    // Pixels near two opposite corners show that the half-size picture was stretched over the
    // whole screen and not left in one part of it.
    EXPECT_EQ(image.Pixel(1, 1), kGreen);
    EXPECT_EQ(image.Pixel(158, 118), kGreen);
}

TEST_F(DrawingTest, InstancedDrawPutsEachInstanceAtItsMatrix) {
    // The quads are 20 wide and centred 40 to each side, which leaves the middle of the screen
    // free.
    const std::vector<Matrix4x4> matrices{Matrix4x4::Translate({-40, 0, 100}), Matrix4x4::Translate({40, 0, 100})};
    Graphics::DrawMeshInstanced(Quad(20), 0, Flat({0, 0, 1, 1}), matrices);
    const Image image = Draw();
    EXPECT_EQ(image.Pixel(80, 60), kBlack);
    EXPECT_EQ(image.Pixel(80 - 41, 60), kBlue);
    EXPECT_EQ(image.Pixel(80 + 41, 60), kBlue);
    EXPECT_EQ(Draw().Pixel(80 + 41, 60), kBlack) << "queued draws last one frame";
}

TEST_F(DrawingTest, LinesAndSpritesFaceTheCamera) {
    LineRenderer& line = GameObject::Create("Line").AddComponent<LineRenderer>();
    line.SetSharedMaterial(Flat({1, 1, 1, 1}));
    line.SetPositions(std::vector<Vector3>{{-60, 0, 100}, {60, 0, 100}});
    line.startWidth = line.endWidth = 10;
    line.startColor = line.endColor = {1, 0, 0, 1};
    GameObject& spriteObject = GameObject::Create("Sprite");
    spriteObject.GetTransform().SetPosition({0, 30, 100});
    SpriteRenderer& sprite = spriteObject.AddComponent<SpriteRenderer>();
    sprite.color = {0, 1, 0, 1};
    sprite.size = {10, 10};

    const Image image = Draw();
    // The line is 10 wide, so it covers about 5 pixels on each side of row 60, and row 45 is clear
    // of it. The sprite, 30 units up, is found 31 rows above the centre.
    EXPECT_EQ(image.Pixel(40, 60), kRed);
    EXPECT_EQ(image.Pixel(40, 45), kBlack);
    EXPECT_EQ(image.Pixel(80, 60 - 31), kGreen);
}

TEST_F(DrawingTest, SeeThroughDrawsBlendTheirColourAndLeaveThePictureOpaque) {
    Add({0, 0, 1, 1}, {0, 0, 100}, 400);
    for (const BlendMode blend : {BlendMode::AlphaBlend, BlendMode::Additive}) {
        // The glass is half transparent and stands in front of the blue quad. Blue has no red of
        // its own, so both blend modes give 0.5 * 255, about 128, in the red byte.
        MeshRenderer& glass = Add({1, 0, 0, 0.5f}, {0, 0, 90}, 40);
        glass.SharedMaterial()->MakeTransparent(blend);
        const Image image = Draw();
        const std::uint32_t seen = image.Pixel(80, 60);
        // Blending must not write the glass's alpha of 0.5 into the picture, so the lowest byte
        // stays at 255.
        EXPECT_EQ(seen & 0xFFu, 0xFFu) << "the picture's coverage stays whole";
        EXPECT_NEAR(static_cast<int>(seen >> 24), 128, 2) << "half the red goes on";
        EXPECT_EQ(image.Pixel(5, 5), kBlue);
        // Removed at once, or the next blend mode would be drawn on top of this one.
        Object::DestroyImmediate(&glass.GetGameObject());
    }
}

TEST_F(DrawingTest, ShaderThatDoesNotCompileIsReportedAndDrawsNothing) {
    // The capture has to exist before Create, because the compile error is logged there. Create
    // still returns a shader object, which answers false to IsSupported.
    LogCapture log;
    auto broken = Shader::Create("Broken", "void main() { gl_Position = nonsense; }", "void main() {}");
    EXPECT_FALSE(broken->IsSupported());
    EXPECT_TRUE(log.Has(LogLevel::Error, "Broken"));
    auto& r = Add({1, 0, 0, 1}, {0, 0, 100}, 400);
    // With a working shader this quad would cover the centre in red, so black shows that the draw
    // was skipped.
    r.SharedMaterial()->SetShader(broken);
    EXPECT_EQ(Draw().Pixel(80, 60), kBlack);
}

TEST_F(DrawingTest, ImagesRoundTripThroughPng) {
    auto texture = std::make_shared<Texture2D>(2, 2);
    texture->SetPixel(0, 0, {1, 0, 0, 1});
    texture->SetPixel(1, 1, {0, 0, 1, 1});
    texture->Apply();
    // Two pixels of four bytes each. The second has an alpha of 128, so a file format or loader
    // that dropped alpha would be noticed.
    const Image image{2, 1, {255, 0, 0, 255, 0, 255, 0, 128}};
    const std::string path = (std::filesystem::temp_directory_path() / "cw_render_roundtrip.png").string();
    image.SavePng(path);
    const Image back = Image::LoadPng(path);
    EXPECT_EQ(back.rgba, image.rgba);
    EXPECT_THROW(Image::LoadPng(path + ".missing"), engine::Error);
    std::filesystem::remove(path);
    // A disk that takes no more bytes is a failure, not an empty picture.
    if (std::filesystem::exists("/dev/full"))
        EXPECT_THROW(image.SavePng("/dev/full"), engine::Error);
}

// A tiled line's texture runs by world length, so a dashed texture keeps its dashes on a long
// line; the width multiplier scales the strip.
TEST_F(DrawingTest, TiledLinesRunTheirTextureByLengthAndTheMultiplierScalesTheWidth) {
    const std::vector<Vector3> points{{0, 0, 10}, {2, 0, 10}, {5, 0, 10}};
    const std::vector<float> widths{1, 1, 1};
    const std::vector<Color> colors(3, Color{1, 1, 1, 1});
    Mesh strip;
    LineRenderer::BuildStrip(strip, points, widths, colors, {0, 0, 0}, LineTextureMode::Tile);
    // Each point gives two vertices, one for each edge of the strip, so indices 2 and 4 belong to
    // the second and third points.
    ASSERT_EQ(strip.Uvs().size(), 6u);
    EXPECT_FLOAT_EQ(strip.Uvs()[2].x, 2.0f);
    EXPECT_FLOAT_EQ(strip.Uvs()[4].x, 5.0f);
    // The default mode spreads the texture evenly over the points and ignores their spacing: the
    // second of three points gets 0.5, not 2 / 5 = 0.4.
    LineRenderer::BuildStrip(strip, points, widths, colors, {0, 0, 0});
    EXPECT_FLOAT_EQ(strip.Uvs()[2].x, 0.5f);
    EXPECT_FLOAT_EQ(strip.Uvs()[4].x, 1.0f);

    LineRenderer& line = GameObject::Create("Line").AddComponent<LineRenderer>();
    line.SetSharedMaterial(Flat({1, 1, 1, 1}));
    line.SetPositions(std::vector<Vector3>{{-60, 0, 100}, {60, 0, 100}});
    line.startWidth = line.endWidth = 10;
    line.widthMultiplier = 0.4f;
    line.startColor = line.endColor = {1, 0, 0, 1};
    const Image image = Draw();
    EXPECT_EQ(image.Pixel(40, 60), kRed);
    // The width is 10 * 0.4 = 4, or 2 on each side, so 3 rows above the centre is already outside.
    EXPECT_EQ(image.Pixel(40, 57), kBlack) << "4 units wide, not 10";
}

// A sliced sprite keeps its margins at their size in world units and stretches the middle; margins
// wider than the sprite shrink together to fit.
TEST_F(DrawingTest, SlicedSpritesKeepTheirMarginsAndStretchTheMiddle) {
    SpriteRenderer& sprite = GameObject::Create("Arrow").AddComponent<SpriteRenderer>();
    sprite.sprite = std::make_shared<Texture2D>(100, 40);
    sprite.drawMode = SpriteDrawMode::Sliced;
    // Margins are in texture pixels. At 10 pixels per unit they become 2 units at the sides and 1
    // at the top and bottom.
    sprite.border = {20, 10, 20, 10};
    sprite.pixelsPerUnit = 10;
    sprite.size = {10, 6};
    // Geometry needs a camera, and this local one hides the fixture's camera of the same name.
    // Nothing is drawn here.
    Camera& camera = GameObject::Create("Eye").AddComponent<Camera>();
    Matrix4x4 model;
    const Mesh* mesh = sprite.Geometry(camera, model);
    ASSERT_NE(mesh, nullptr);
    // A grid of 4 by 4 vertices encloses nine cells, each made of two triangles: 9 * 6 = 54
    // indices.
    ASSERT_EQ(mesh->Vertices().size(), 16u);
    EXPECT_EQ(mesh->Indices().size(), 54u);
    // The sprite is 10 by 6 around its centre, so x runs from -5 to 5 with the inner columns 2
    // units in. Texture coordinates come from the margins in pixels: 20 / 100 = 0.2 across and 10
    // / 40 = 0.25 up.
    const float xs[4] = {-5, -3, 3, 5};
    const float ys[4] = {-3, -2, 2, 3};
    const float us[4] = {0, 0.2f, 0.8f, 1};
    const float vs[4] = {0, 0.25f, 0.75f, 1};
    for (int j = 0; j < 4; ++j) {
        for (int i = 0; i < 4; ++i) {
            EXPECT_FLOAT_EQ(mesh->Vertices()[j * 4 + i].x, xs[i]);
            EXPECT_FLOAT_EQ(mesh->Vertices()[j * 4 + i].y, ys[j]);
            EXPECT_FLOAT_EQ(mesh->Uvs()[j * 4 + i].x, us[i]);
            EXPECT_FLOAT_EQ(mesh->Uvs()[j * 4 + i].y, vs[j]);
        }
    }
    // The margins need 2 + 2 = 4 units but only 3 are there, so each is scaled by 3 / 4. Both
    // inner columns then meet at -1.5 + 1.5 = 0, and the middle has no width left.
    sprite.size = {3, 6};
    mesh = sprite.Geometry(camera, model);
    EXPECT_FLOAT_EQ(mesh->Vertices()[1].x, 0.0f) << "the two 2-unit margins shrink to 1.5 each";
    EXPECT_FLOAT_EQ(mesh->Vertices()[2].x, 0.0f);
    // A simple sprite ignores the border and goes back to a single quad.
    sprite.drawMode = SpriteDrawMode::Simple;
    EXPECT_EQ(sprite.Geometry(camera, model)->Vertices().size(), 4u);
}

} // namespace
} // namespace engine::testing
