#pragma once

#include "engine/assets/model_asset.h"
#include "engine/assets/scene_template.h"
#include "engine/assets/text_asset.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class AudioClip;
class Bundle;
class Font;
class Material;

/// Turns bundle entries into assets by kind. An asset is named without its extension, as the
/// loaders ask for it: the template "Button" is the entry "Button.tpl", the table "appCfg" the
/// entry "appCfg.json". A damaged entry is logged and reads as nothing.
class AssetReader {
public:
    static constexpr std::string_view kTemplateExtension = ".tpl";
    static constexpr std::string_view kModelExtension = ".gltf";
    static constexpr std::string_view kAudioExtension = ".wav";
    static constexpr std::string_view kMaterialExtension = ".mat";
    static constexpr std::string_view kFontExtension = ".font";
    static constexpr std::string_view kPictureExtension = ".png";

    /// The entry that holds the asset: the name itself, or the name with any extension.
    static std::optional<std::string> EntryOf(const Bundle& bundle, std::string_view asset,
                                              std::string_view extension = {});
    /// The asset name of an entry: its file name without the extension.
    static std::string AssetName(std::string_view entry);

    static std::shared_ptr<TextAsset> LoadText(const Bundle& bundle, std::string_view asset);
    static std::shared_ptr<SceneTemplate> LoadTemplate(const Bundle& bundle, std::string_view asset);
    /// A model (the entry "F_C01.gltf" for the asset "F_C01"); a damaged one is logged and is nothing.
    static std::shared_ptr<ModelAsset> LoadModel(const Bundle& bundle, std::string_view asset);
    /// A material ("C01" is the entry "C01.mat"): JSON naming its shader, its main colour and
    /// its main texture, a picture of the same bundle ({"shader": "Lit", "color": [1, 1, 1, 1],
    /// "mainTexture": "C01_Paint"}). A damaged one, or one whose shader or texture is missing,
    /// is logged and is nothing. Needs the graphics device.
    static std::shared_ptr<Material> LoadMaterial(const Bundle& bundle, std::string_view asset);
    /// A font ("Title" is the entry "Title.font"): JSON listing its faces, whose files are
    /// entries of the same bundle, and the families on disk that stand behind them for the
    /// scripts the faces lack ({"faces": [{"name": "Play", "regular": "Play-Regular.ttf",
    /// "bold": "Play-Bold.ttf"}], "behind": ["Noto Sans CJK"]}). A damaged one, or one whose
    /// files are missing, is logged and is nothing.
    static std::shared_ptr<Font> LoadFont(const Bundle& bundle, std::string_view asset);
    /// A sound packed as a WAV file, named by its clip path.
    static std::shared_ptr<AudioClip> LoadAudioClip(const Bundle& bundle, std::string_view asset);

    /// Every entry's asset name, in entry order.
    static std::vector<std::string> AssetNames(const Bundle& bundle);
};

} // namespace engine
