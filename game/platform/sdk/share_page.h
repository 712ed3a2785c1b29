#pragma once

#include "engine/scene/ref.h"
#include "game/platform/social/share_mgr.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class RawImage;
class Routine;
} // namespace engine

namespace ZarnGUI {

/// The page that shares a picture of the close-up: the picture, the first-share reward until the
/// player has shared once, and Share. A share that is made is reported to the game server, whose
/// first report pays the reward.
class SharePage : public AbstractPage {
public:
    static constexpr const char* kPageName = "SharePage";
    static constexpr const char* kTextureParam = "texture";

    bool HasShared() const { return _privateHasSharedProperty.Value; }
    std::int32_t Count() const { return _privateCountProperty.Value; }
    std::string ShareIcon() const { return _privateShareIconProperty.Value; }
    /// The file name the picture is saved under, once encoded.
    const std::string& LocalImagePath() const { return localImagePath; }
    /// The encoded picture of this showing, or null before the first press.
    const Zarn::ShareMgr::Bytes& EncodedBytes() const { return bytes; }

    void ClickShare();
    void OnTapClose() override;

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnDismiss(bool destroyed) override;
    void OnProfileUpdated() override;

private:
    void Refresh();
    void ShareResult(Zarn::ShareMgr::ResponseState state, const char* tipKey);
    void RequestAfterShareSucceess();
    engine::Routine ShareLinkRoutine();

    Zarn::BoolProperty _privateHasSharedProperty;
    Zarn::IntProperty _privateCountProperty;
    Zarn::Property<std::string> _privateShareIconProperty;
    engine::Ref<engine::RawImage> RawImage_;
    Zarn::ShareMgr::Bytes bytes;
    int width = 0;
    int height = 0;
    std::string localImagePath;
    bool _linkRunning = false;
};

} // namespace ZarnGUI
