// The content packer: turns content/ into the game's packed content folder. Run by the build;
// any fault in a content file stops it with "file:line: reason" and a failing exit code.

#include "content_packer.h"

#include "engine/base/log.h"
#include "engine/scene/engine.h"

#include <CLI/CLI.hpp>
#include <iostream>

int main(int argc, char** argv) {
    pack::PackOptions options;
    CLI::App app("Packs the game's content.");
    app.add_option("--content", options.contentDir, "the content sources")->required();
    app.add_option("--out", options.outDir, "the packed content folder")->required();
    app.add_option("--platform", options.platform, "platform name of the bundle folder and manifest");
    app.add_option("--version", options.version, "version text of the content set");
    app.add_option("--version-code", options.versionCode, "version number of the content set");
    app.add_option("--recipes", options.recipesDir, "recipes of the generated tables");
    app.add_option("--python", options.python, "the Python interpreter for recipes");
    app.add_option("--models", options.modelTool, "the model generator, which lofts content/models/");
    app.add_option("--feature", options.featureRoots,
                   "a folder laid out as the tree's root whose content/ is packed with the game's");
    app.add_option("--depfile", options.depfile, "depfile naming every source read");
    app.add_option("--stamp", options.stamp, "file touched when packing succeeds");
    CLI11_PARSE(app, argc, argv);

    // Templates are checked by building them in a scene that never runs a frame.
    engine::Engine engine;
    try {
        pack::ContentPacker packer(options);
        packer.Run();
        return 0;
    } catch (const std::exception& error) {
        std::cerr << error.what() << "\n";
        return 1;
    }
}
