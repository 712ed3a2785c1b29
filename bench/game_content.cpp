/*
 * Prepares the packed game content for the page figures and takes it down again. GameContent
 * points the engine's paths at a temporary data folder and the build's content through environment
 * variables, runs frames until the bundles are loaded, then installs the global loaders and reads
 * the language. PageStage owns the context, clock and engine that this needs, and builds templates
 * under one canvas. Its member order matters: each later member relies on the ones before it.
 */
#include "bench/game_content.h"

#include "engine/assets/asset_reader.h"
#include "engine/assets/scene_template.h"
#include "engine/assets/template_instantiator.h"
#include "engine/device/paths.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/rect_transform.h"
#include "game/data/assets/ab_manager.h"
#include "game/data/assets/loader.h"
#include "game/startup/scenes/level0.h"
#include "game/ui/binding/text_binding.h"
#include "game/ui/binding/view_image_binding.h"
#include "game/ui/binding/view_item_collection_binding.h"
#include "game/ui/binding/view_raw_image_binding.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/page_mgr.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace bench {

GameContent::GameContent(engine::Engine& runtime) : _runtime(runtime) {
    namespace fs = std::filesystem;
    // mkdtemp writes the real folder name over the six X's in this string, so the pattern holds
    // the path afterwards and every run gets a folder of its own.
    std::string pattern = (fs::temp_directory_path() / "cw_bench_XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("no data folder can be made under " + fs::temp_directory_path().string());
    _data = pattern;
    const fs::path content = CW_BUILD_CONTENT_DIR;
    fs::create_directories(_data / "Linux");
    fs::copy_file(content / "Linux" / "Linux.json", _data / "Linux" / "Linux.json");
    setenv(engine::Paths::kDataDirVariable, _data.c_str(), 1);
    setenv(engine::Paths::kContentDirVariable, content.c_str(), 1);

    Zarn::Level0::InitializeAssetBundles();
    Zarn::ABManager::Initialize("Linux");
    Zarn::ABManager::Inst()->LoadAllAssetbundles({});
    // Loading advances only as frames run, so the engine is stepped here, for at most 600 frames
    // or 10 seconds of engine time. Running out is not an error in itself; the bundle check below
    // decides.
    for (int frame = 0; frame < 600 && !Zarn::ABManager::Loaded; ++frame)
        _runtime.RunFrames(1, 1.0 / 60.0);
    if (!Zarn::ABManager::IsAssetbundleLoaded("ui/sprites.ab") || !Zarn::ABManager::IsAssetbundleLoaded("languages.ab"))
        throw std::runtime_error("the packed content's bundles did not load from " + content.string());
    Zarn::Loader::InstallGlobalLoaders();
    engine::GameObject::Create("Level0").AddComponent<Zarn::LanguageManager>().LoadLanguage();
}

GameContent::~GameContent() {
    // These loaders are static and would outlive this object, so they are cleared before the
    // bundles are unloaded.
    ZarnGUI::PageMgr::PageLoader = nullptr;
    Zarn::ViewItemCollectionBinding::TemplateLoader = nullptr;
    Zarn::TextBinding::I18NModifier = nullptr;
    Zarn::ViewImageBinding::SpriteLoader = nullptr;
    Zarn::ViewRawImageBinding::TextureLoader = nullptr;
    Zarn::ViewRawImageBinding::TextureSizeLoader = nullptr;
    Zarn::ABManager::Inst()->Unload();
    // The engine must still be alive here; PageStage declares it before the content, so it is
    // destroyed after it.
    _runtime.RunFrames(2, 1.0 / 60.0);
    unsetenv(engine::Paths::kDataDirVariable);
    unsetenv(engine::Paths::kContentDirVariable);
    // With an error code remove_all reports a failure instead of throwing, which would end the
    // program from a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_data, ignored);
}

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
const std::string kPrefabBundle = std::string(CW_BUILD_CONTENT_DIR) + "/Linux/ui/prefabs.ab";

} // namespace

// Being a member's constructor, this runs between the engine's and the content's, so the size is
// set before any content loads.
PageStage::ScreenSize::ScreenSize(int width, int height) {
    engine::Screen::width = width;
    engine::Screen::height = height;
}

PageStage::PageStage()
    : _context(engine::RenderContextOptions{.width = kWidth, .height = kHeight, .headless = true}), _runtime(&_clock),
      _screen(kWidth, kHeight), _game(_runtime) {
    _prefabs = engine::Bundle::Open(kPrefabBundle);
    if (!_prefabs)
        throw std::runtime_error("the packed content lacks " + kPrefabBundle);
    _canvas = &engine::RectTransform::Create("Canvas");
    _canvas->GetGameObject().AddComponent<engine::Canvas>();
    _canvas->GetGameObject().AddComponent<engine::CanvasScaler>().screenMatchMode =
        engine::CanvasScaler::ScreenMatchMode::Expand;
}

engine::GameObject& PageStage::Build(const char* templateName) {
    const auto page = engine::AssetReader::LoadTemplate(*_prefabs, templateName);
    if (!page)
        throw std::runtime_error(std::string("the packed content lacks the template ") + templateName);
    return engine::TemplateInstantiator::Instantiate(*page, &_canvas->GetTransform());
}

void PageStage::Frame() {
    _runtime.RunFrames(1, 1.0 / 60.0);
}

} // namespace bench
