/*
 * Declares the drawing of the text pictures as one generator step and tells the packer where the
 * results will lie. Register and the bundle code get their paths from the same functions, so the
 * declared outputs and the packed files agree.
 */
#include "text_art_step.h"

namespace pack {
namespace fs = std::filesystem;

namespace {

fs::path Recipe(const fs::path& content) {
    return content / "art" / "text_art.txt";
}

} // namespace

std::vector<std::string> TextArtStep::Register(GeneratorRegistry& registry, const fs::path& content,
                                               const fs::path& generated, const std::string& python) {
    const fs::path recipe = Recipe(content);
    // The scripts are looked for beside the content folder: "repo/content" leads to
    // "repo/tools/art". The path must not end in a slash, because parent_path() would then remove
    // only the slash.
    const fs::path script = content.parent_path() / "tools" / "art" / "text_art.py";
    const fs::path shapes = content.parent_path() / "tools" / "art" / "reward_art.py";
    const fs::path loading = content.parent_path() / "tools" / "art" / "loading_art.py";
    const fs::path noise = content.parent_path() / "tools" / "art" / "noise.py";
    const fs::path icons = content.parent_path() / "tools" / "art" / "icon_art.py";
    // Only the recipe and the main script decide whether there is a step; the other scripts are
    // listed as inputs without a test.
    if (!fs::exists(recipe) || !fs::exists(script))
        return {};
    std::vector<std::string> outputs{Atlas(generated).string()};
    for (const fs::path& sprite : Sprites(generated, content))
        outputs.push_back(sprite.string());
    for (const fs::path& picture : Pictures(content))
        outputs.push_back(PictureFile(generated, picture).string());
    registry.Add({"text art",
                  {"env", "PYTHONDONTWRITEBYTECODE=1", python, script.string(), recipe.string(), generated.string()},
                  {recipe.string(), script.string(), shapes.string(), loading.string(), noise.string(), icons.string()},
                  std::move(outputs)});
    return {recipe.string(), script.string(), shapes.string(), loading.string(), noise.string(), icons.string()};
}

fs::path TextArtStep::Atlas(const fs::path& generated) {
    return generated / "EmojiAtlas.png";
}

std::vector<fs::path> TextArtStep::Sprites(const fs::path& generated, const fs::path& content) {
    std::vector<fs::path> sprites;
    for (const std::string& name : RecipeNames(Recipe(content), "sprite"))
        sprites.push_back(generated / "sprites" / (name + ".png"));
    return sprites;
}

// These paths are relative, so they still need PictureFile to become files on disk:
// "Logo/LoadingIcon_EN.png" lies under "resources" in the generated folder.
std::vector<fs::path> TextArtStep::Pictures(const fs::path& content) {
    std::vector<fs::path> pictures;
    for (const std::string& name : RecipeNames(Recipe(content), "picture"))
        pictures.push_back(fs::path(name + ".png"));
    return pictures;
}

fs::path TextArtStep::PictureFile(const fs::path& generated, const fs::path& picture) {
    return generated / "resources" / picture;
}

} // namespace pack
