#include "game/core/utils/utils.h"

#include "engine/base/enum_types.h"
#include "engine/base/errors.h"
#include "engine/base/log.h"
#include "engine/base/ordered_dict.h"
#include "engine/base/value_list.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_fixture.h"
#include "engine/tween/tweens.h"
#include "game/core/time/time_ex.h"
#include "game/core/utils/engine_utils.h"
#include "game/data/local/sg_data.h"
#include "game/data/profiles/user_profile.h"

#include <unordered_map>

namespace {

using engine::Value;
using Zarn::Utils;
template <typename T>
using Table = std::unordered_map<std::string, T>;

enum class Rank : std::int32_t { Rookie = 0, Ace = 5 };

Value ListOf(std::initializer_list<Value> items) {
    return Value(std::make_shared<engine::ValueList>(items));
}

Value DictOf(std::initializer_list<engine::ValueDict::Entry> entries) {
    return Value(std::make_shared<engine::ValueDict>(entries));
}

TEST(UtilsTest, ReadTypeConverts) {
    engine::EnumTypes::Register<Rank>("Rank", {{"Rookie", 0}, {"Ace", 5}});
    struct Case {
        const char* name;
        Value value;
        std::type_index type;
        Value expected;
    };
    const Case cases[] = {
        {"none stays none", Value(), typeid(float), Value()},
        {"integer to float", Value(std::int64_t{12}), typeid(float), Value(12.0f)},
        {"half to even down", Value(2.5), typeid(std::int32_t), Value(std::int32_t{2})},
        {"half to even up", Value(3.5), typeid(std::int32_t), Value(std::int32_t{4})},
        {"text to int", Value("42"), typeid(std::int32_t), Value(std::int32_t{42})},
        {"flag to double", Value(true), typeid(double), Value(1.0)},
        {"text of any case to flag", Value("FaLsE"), typeid(bool), Value(false)},
        {"number to text", Value(std::int64_t{7}), typeid(std::string), Value("7")},
        {"vector text", Value("(1, 2.5, -3)"), typeid(engine::Vector3), Value(engine::Vector3{1.0f, 2.5f, -3.0f})},
        {"member name", Value("Ace"), typeid(Rank), Value(Rank::Ace)},
        {"number text to member", Value("5"), typeid(Rank), Value(Rank::Ace)},
        {"list to int list", ListOf({std::int64_t{1}, 2.0, "3"}), typeid(std::vector<std::int32_t>),
         Value(std::vector<std::int32_t>{1, 2, 3})},
        {"dict to list gives none", DictOf({{"a", 1}}), typeid(std::vector<std::int32_t>), Value()},
        {"text to list gives none", Value("1,2"), typeid(std::vector<std::int32_t>), Value()},
        {"unknown target", Value(1), typeid(std::vector<double>), Value()},
        {"unknown scalar target", Value(1), typeid(std::int64_t), Value()},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utils::ReadType(c.value, c.type), c.expected) << c.name;
}

TEST(UtilsTest, ReadTypeRaisesWhatTheRulesRaise) {
    engine::EnumTypes::Register<Rank>("Rank", {{"Rookie", 0}, {"Ace", 5}});
    EXPECT_THROW(Utils::ReadType(Value(std::int64_t{1} << 40), typeid(std::int32_t)), engine::OverflowError);
    EXPECT_THROW(Utils::ReadType(Value("1.5x"), typeid(float)), engine::FormatError);
    EXPECT_THROW(Utils::ReadType(Value("yes"), typeid(bool)), engine::FormatError);
    EXPECT_THROW(Utils::ReadType(Value("ace"), typeid(Rank)), engine::ArgumentError) << "member names keep their case";
}

TEST(UtilsTest, ReadersOfListsArraysAndDictionaries) {
    EXPECT_EQ(Utils::ReadListType(nullptr, typeid(std::vector<float>)), Value());
    const std::vector<Value> array = {Value(1), Value(), Value("x")};
    EXPECT_EQ(Utils::ReadArrayType(array, typeid(std::vector<std::string>)),
              Value(std::vector<std::string>{"1", "", "x"}));
    EXPECT_EQ(Utils::ReadArrayType(std::span(array).first(2), typeid(std::vector<bool>)),
              Value(std::vector<bool>{true, false}));

    const Value nested = DictOf({{"hangar", DictOf({{"open", true}, {"sound", std::int64_t{0}}})}, {"odd", 3}});
    const Value read = Utils::ReadDictType(nested.AsDict().get(), typeid(Table<Table<bool>>));
    ASSERT_TRUE(read.Is<Table<Table<bool>>>());
    const auto& table = read.Get<Table<Table<bool>>>();
    EXPECT_EQ(table.at("hangar"), (Table<bool>{{"open", true}, {"sound", false}}));
    EXPECT_TRUE(table.at("odd").empty()) << "a nested value that is no dictionary lands empty";

    const Value lists = DictOf({{"a", ListOf({"1", "2"})}});
    EXPECT_EQ(Utils::ReadType(lists, typeid(Table<std::vector<std::int32_t>>)),
              Value(Table<std::vector<std::int32_t>>{{"a", {1, 2}}}));
    EXPECT_EQ(Utils::ReadDictType(lists.AsDict().get(), typeid(Table<double>)), Value());
}

TEST(UtilsTest, PhoneNumbers) {
    const std::pair<const char*, bool> cases[] = {
        {"13812345678", true},  {"1381234567", false},  {"138123456789", false},
        {"23812345678", false}, {"1381234 678", false}, {"", false},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(Utils::IsPhoneNumber(text), expected) << text;
}

TEST(UtilsTest, RandomStringsAndUrlEncoding) {
    EXPECT_EQ(Utils::GetRandomString(0), "");
    EXPECT_EQ(Utils::GetRandomString(-3), "");
    const std::string text = Utils::GetRandomString(8);
    ASSERT_EQ(text.size(), 8u);
    for (char c : text)
        EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) << text;
    EXPECT_EQ(Utils::UrlEncode("a b&c~-._é"), "a%20b%26c~-._%C3%A9");
}

TEST_F(SceneTest, CameraViewIsStrict) {
    engine::Screen::width = 1000;
    engine::Screen::height = 1000;
    engine::Camera& camera = engine::GameObject::Create("Camera").AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 10.0f;
    camera.farClipPlane = 100.0f;
    struct Case {
        engine::Vector3 point;
        bool inside;
    };
    const Case cases[] = {
        {{0, 0, 50}, true},  {{10, 0, 50}, false}, {{-10, 0, 50}, false},
        {{0, 0, -5}, false}, {{0, 0, 150}, false}, {{9, 9, 10}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utils::IsObjInCameraView(c.point.x, c.point.y, c.point.z, &camera), c.inside)
            << c.point.x << "," << c.point.y << "," << c.point.z;
    EXPECT_FALSE(Utils::IsObjInCameraView(0, 0, 50, nullptr));
    engine::Screen::width = 1280;
    engine::Screen::height = 720;
}

TEST_F(SceneTest, SetSceneObjectActiveByPath) {
    engine::GameObject& hud = engine::GameObject::Create("HUD");
    engine::GameObject& fire = engine::GameObject::Create("Fire", &hud.GetTransform());
    Zarn::EngineUtils::SetSceneObjectActive("HUD/Fire", false);
    EXPECT_FALSE(fire.IsActiveSelf());
    Zarn::EngineUtils::SetSceneObjectActive("Fire", true, &hud.GetTransform());
    EXPECT_TRUE(fire.IsActiveSelf());

    engine::LogCapture log;
    Zarn::EngineUtils::SetSceneObjectActive("HUD/Radar", false);
    EXPECT_TRUE(log.Has(engine::LogLevel::Error, "没有找到 => HUD/Radar"));
}

} // namespace

namespace {

TEST_F(SceneTest, LoadToLevel1ResumesGameTime) {
    engine::SceneManager::Register("Level1", [](engine::Scene) { engine::GameObject::Create("Login"); });
    Zarn::TimeEx::PauseTime();
    Zarn::Utils::LoadToLevel1();
    EXPECT_FALSE(Zarn::TimeEx::IsPaused());
    // The login scene comes on the next frame.
    Frame();
    EXPECT_EQ(engine::SceneManager::GetActiveScene().GetName(), "Level1");
    EXPECT_TRUE(engine::GameObject::Find("Login"));
}

TEST_F(SceneTest, LogoutStopsEveryTweenAndNewOnesStillRun) {
    engine::SceneManager::Register("Level1", [](engine::Scene) {});
    engine::Transform& panel = engine::GameObject::Create("Panel").GetTransform();
    // The logout loads the login scene; the panel stays, to show that its tween stopped.
    engine::Object::DontDestroyOnLoad(&panel.GetGameObject());
    float faded = 0.0f;
    engine::Tweens::Between(0.0f, 1.0f, 1.0f, [&](float v) { faded = v; });
    engine::Tweens::LocalMove(panel, {10.0f, 0.0f, 0.0f}, 1.0f)->SetUnscaled();
    Frames(3, 0.1);
    const float fadedAtLogout = faded;
    const engine::Vector3 placeAtLogout = panel.GetLocalPosition();
    ASSERT_GT(fadedAtLogout, 0.0f);

    Zarn::Utils::Logout();
    Frames(5, 0.1);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
    EXPECT_EQ(faded, fadedAtLogout);
    EXPECT_EQ(panel.GetLocalPosition(), placeAtLogout);

    bool done = false;
    engine::Tweens::Between(0.0f, 1.0f, 0.2f, [&](float v) { faded = v; })->OnComplete([&] { done = true; });
    Frames(5, 0.1);
    EXPECT_TRUE(done);
    EXPECT_EQ(faded, 1.0f);
}

TEST_F(SceneTest, LogoutForgetsThePlayersStoresAndProfile) {
    engine::SceneManager::Register("Level1", [](engine::Scene) {});
    Zarn::SGData::Put("MapReturn", engine::Value(3), Zarn::SGData::DataScope::Game);
    Zarn::SGData::Put("Tab", engine::Value(1));
    Zarn::UserProfile::Inst().SetLevel(12);

    Zarn::Utils::Logout();
    EXPECT_FALSE(Zarn::SGData::HasKey("MapReturn", Zarn::SGData::DataScope::Game));
    EXPECT_FALSE(Zarn::SGData::HasKey("Tab"));
    EXPECT_EQ(Zarn::UserProfile::Inst().Level(), -1);
}

} // namespace
