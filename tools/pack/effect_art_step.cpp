/*
 * Queues generator steps and draws nothing itself: each step goes to the registry, while the
 * returned lists say which output belongs in which bundle and which scripts and recipes were read.
 * Three groups follow one another, effects, plane pictures with blueprints, then shadows, and a
 * group whose script is absent adds no steps. The pictures need not exist when the lists are
 * returned, since they are made when the registry runs. Plane steps read `model.output`, and the
 * registry runs steps in the order they were added, so a step that makes a model must be added
 * before these.
 */
#include "effect_art_step.h"

namespace pack {
namespace fs = std::filesystem;

namespace {

constexpr const char* kPlaneBundle = "plane/playerprefab.ab";
constexpr const char* kPlaneModelPrefix = "F_";
constexpr const char* kShadowPrefix = "Shadow_";
constexpr const char* kBlueprintPrefix = "RW_BP_";

} // namespace

EffectArtStep::Made EffectArtStep::Register(GeneratorRegistry& registry, const fs::path& content,
                                            const fs::path& generated, const std::string& python,
                                            const std::vector<ModelSource>& models) {
    Made made;
    // The scripts are looked for beside the content folder, so `content` must sit directly under
    // the tree's root and be given without a trailing slash, which would make its parent the
    // folder itself.
    const fs::path art = content.parent_path() / "tools" / "art";
    const std::vector<std::string> shared{(art / "text_art.py").string(), (art / "noise.py").string()};
    // What the plane pictures and the shadows share: reading the model and filling its triangles.
    const std::string modelArt = (art / "model_art.py").string();

    const fs::path recipe = content / "art" / "effect_art.txt";
    const fs::path effects = art / "effect_art.py";
    if (fs::exists(recipe) && fs::exists(effects)) {
        GeneratorStep step{"effect art",
                           {"env", "PYTHONDONTWRITEBYTECODE=1", python, effects.string(), recipe.string(),
                            (generated / "effects").string()},
                           {recipe.string(), effects.string()},
                           {}};
        // The command line does not name the shared helpers, so they are listed as inputs: an edit
        // to one then changes the step's digest and the sheets are redrawn.
        step.inputs.insert(step.inputs.end(), shared.begin(), shared.end());
        // One run of the script makes all the sheets, and the recipe tells their names beforehand.
        // A line whose second word is "spark" gives effects/spark.png as an output and spark.png
        // as the bundle entry.
        for (const std::string& name : RecipeNames(recipe)) {
            const std::string path = (generated / "effects" / (name + ".png")).string();
            step.outputs.push_back(path);
            made.files.push_back({kEffectBundle, name + ".png", path});
        }
        // Copied before the move below, which leaves the step's own list unusable.
        made.inputs = step.inputs;
        registry.Add(std::move(step));
    }

    const fs::path pictures = art / "plane_art.py";
    const fs::path shadows = art / "shadow_art.py";
    if (fs::exists(pictures) || fs::exists(shadows))
        made.inputs.push_back(modelArt);
    if (fs::exists(pictures)) {
        made.inputs.push_back(pictures.string());
        for (const ModelSource& model : models) {
            // The material names both the picture and the blueprint, so a plane model without one
            // gets neither.
            if (model.bundle != kPlaneBundle || model.material.empty())
                continue;
            const std::string path = (generated / "planes" / (model.material + ".png")).string();
            GeneratorStep step{
                "plane picture " + model.material,
                {"env", "PYTHONDONTWRITEBYTECODE=1", python, pictures.string(), model.output, model.PaintFile(), path},
                {model.output, model.PaintFile(), pictures.string(), modelArt},
                {path}};
            step.inputs.insert(step.inputs.end(), shared.begin(), shared.end());
            registry.Add(std::move(step));
            made.files.push_back({kPictureBundle, model.material + ".png", path});

            const std::string name = kBlueprintPrefix + model.material;
            const std::string sheet = (generated / "blueprints" / (name + ".png")).string();
            // The same script as the picture's, with two more arguments at the end. As a step of
            // its own it has its own output and digest, so a missing sheet is remade without
            // redrawing the picture.
            GeneratorStep blueprint{"plane blueprint " + model.material,
                                    {"env", "PYTHONDONTWRITEBYTECODE=1", python, pictures.string(), model.output,
                                     model.PaintFile(), sheet, "blueprint", model.material},
                                    {model.output, model.PaintFile(), pictures.string(), modelArt},
                                    {sheet}};
            blueprint.inputs.insert(blueprint.inputs.end(), shared.begin(), shared.end());
            registry.Add(std::move(blueprint));
            made.files.push_back({kBlueprintBundle, name + ".png", sheet});
        }
    }

    const fs::path codes = content / "config" / "planes" / "catalogue" / "planeCode.json";
    // The shadows need both files. Without them the result still carries what the two groups above
    // added.
    if (!fs::exists(shadows) || !fs::exists(codes))
        return made;
    made.inputs.push_back(shadows.string());
    made.inputs.push_back(codes.string());
    for (const ModelSource& model : models) {
        const std::string stem = fs::path(model.output).stem().string();
        // The material is not asked for here, so an unpainted plane gets a shadow too. A model
        // output named F_21.bin has the stem "F_21", the code "21" and the picture Shadow_21.png.
        if (model.bundle != kPlaneBundle || !stem.starts_with(kPlaneModelPrefix))
            continue;
        const std::string code = stem.substr(std::string_view(kPlaneModelPrefix).size());
        const std::string name = kShadowPrefix + code;
        const std::string path = (generated / "shadows" / (name + ".png")).string();
        // The code table is an input of each shadow step, so a change anywhere in it redraws all
        // the shadows.
        GeneratorStep step{
            "shadow " + code,
            {"env", "PYTHONDONTWRITEBYTECODE=1", python, shadows.string(), model.output, codes.string(), code, path},
            {model.output, shadows.string(), codes.string(), modelArt},
            {path}};
        step.inputs.insert(step.inputs.end(), shared.begin(), shared.end());
        registry.Add(std::move(step));
        made.files.push_back({kShadowBundle, name + ".png", path});
    }
    return made;
}

} // namespace pack
