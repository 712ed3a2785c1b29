/*
 * Shows a captured picture and shares it, either through the device's picture share or as a link
 * to an uploaded copy. OnBringIn puts the picture into the frame, and ClickShare encodes it once
 * and picks the way. Both ways end in ShareResult, which shows a tip and reports the success to
 * the game server. The encoded bytes, their size and the file name belong together and serve
 * repeated presses until OnTapClose drops the bytes and name. _linkRunning keeps a second link
 * share from starting while one is under way.
 */
#include "game/platform/sdk/share_page.h"

#include "engine/base/log.h"
#include "engine/base/uri.h"
#include "engine/device/app_meta_data.h"
#include "engine/render/render_texture.h"
#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"
#include "engine/scene/transform.h"
#include "engine/ui/raw_image.h"
#include "game/data/config/game_config.h"
#include "game/data/config/game_config_extensions.h"
#include "game/data/profiles/user_profile.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"
#include "game/net/client.h"
#include "game/net/json_rpc_result.h"
#include "game/net/server_config.h"
#include "game/platform/sdk/cloud_store_mgr.h"
#include "game/ui/pages/i18n/language_manager.h"
#include "game/ui/pages/tips_mgr.h"

#include <fmt/format.h>

#include <cstdio>
#include <exception>
#include <random>

namespace ZarnGUI {

namespace {

using ResponseState = Zarn::ShareMgr::ResponseState;

// The interface's colour for gains (#80FF00).
constexpr engine::Color kGainTipGreen{128.0f / 255.0f, 1.0f, 0.0f, 1.0f};

// 32 lower-case hex digits of a fresh random identifier.
std::string NewGuidText() {
    std::random_device seed;
    std::mt19937_64 random((static_cast<std::uint64_t>(seed()) << 32) ^ seed());
    // Two numbers of 16 digits each and the closing zero make 33 characters; the zero padding
    // keeps the length fixed for small numbers.
    char text[33];
    std::snprintf(text, sizeof text, "%016llx%016llx", static_cast<unsigned long long>(random()),
                  static_cast<unsigned long long>(random()));
    return text;
}

bool IsChina() {
    return Zarn::GameConfig::Region() == Zarn::ServerRegion::China;
}

} // namespace

void SharePage::OnCreate() {
    _privateShareIconProperty.SetValue(IsChina() ? "Icon_WX" : "");
    _privateCountProperty.SetValue(Zarn::CfgDataCollection::GetMiscCfgData()->FirstShareRwdDiamond());
    // The picture widget is known only by its object's name. If no child matches, RawImage_ stays
    // unset, and OnBringIn and ClickShare return early.
    for (engine::RawImage* image : GetGameObject().GetComponentsInChildren<engine::RawImage>(true)) {
        if (image->GetGameObject().GetName() == "Picture")
            RawImage_ = image;
    }
    FollowProfiles(FollowedProfiles::User);
}

void SharePage::OnBringIn() {
    // Comes before the picture checks, so the reward mark is up to date even when there is no
    // picture to show.
    Refresh();
    const engine::Value texture = Param[kTextureParam];
    engine::RawImage* image = RawImage_.Get();
    const auto picture = texture.IsNone() ? nullptr : texture.AsObject<engine::Texture>();
    if (image == nullptr || picture == nullptr || picture->Width() <= 0 || picture->Height() <= 0)
        return;
    image->SetTexture(picture);
    // The frame is 16:9: a picture of another shape shows its middle, never stretched.
    const float aspect = static_cast<float>(picture->Width()) / static_cast<float>(picture->Height());
    constexpr float kFrame = 16.0f / 9.0f;
    // The rectangle is in fractions of the picture. A 2:1 picture keeps 0.889 of its width with
    // 0.056 cut from each side; a 4:3 one keeps 0.75 of its height with 0.125 cut from top and
    // bottom.
    if (aspect > kFrame)
        image->SetUVRect({(1.0f - kFrame / aspect) / 2.0f, 0.0f, kFrame / aspect, 1.0f});
    else
        image->SetUVRect({0.0f, (1.0f - aspect / kFrame) / 2.0f, 1.0f, aspect / kFrame});
}

void SharePage::OnProfileUpdated() {
    Refresh();
}

void SharePage::Refresh() {
    // The Global region shows no first-share reward.
    _privateHasSharedProperty.SetValue(!IsChina() || Zarn::UserProfile::Inst().SharedPlane() != 0);
}

void SharePage::ClickShare() {
    engine::RawImage* image = RawImage_.Get();
    if (image == nullptr || image->GetTexture() == nullptr)
        return;
    if (!bytes) {
        // Pixels are read back from a render texture only; with another kind of texture the press
        // does nothing.
        const auto* target = dynamic_cast<const engine::RenderTexture*>(image->GetTexture().get());
        if (target == nullptr)
            return;
        const engine::Image pixels = target->ReadPixels();
        auto encoded = std::make_shared<const std::vector<std::uint8_t>>(pixels.EncodeJpeg());
        if (encoded->empty()) {
            engine::Log::Error("The captured picture could not be encoded");
            return;
        }
        // Stored only after the encoding worked, so a failed press leaves bytes unset and the next
        // one tries again.
        bytes = std::move(encoded);
        width = pixels.width;
        height = pixels.height;
        localImagePath = NewGuidText() + ".jpg";
    }
    // A device with the share kit shares a Global picture by link; anywhere else the device's own
    // picture share takes it.
    if (IsChina() || !Zarn::ShareMgr::Available()) {
        // The answer may come after the page is gone, so the callback tests its Ref before it
        // touches the page through this.
        Zarn::ShareMgr::Share(bytes, localImagePath, [this, self = engine::Ref<SharePage>(this)](ResponseState state) {
            if (self.Get() != nullptr)
                ShareResult(state, "PictureSaved");
        });
    } else if (!_linkRunning) {
        StartRoutine(ShareLinkRoutine());
    }
}

void SharePage::ShareResult(ResponseState state, const char* tipKey) {
    // Other outcomes end without a tip, a reward change or a request.
    if (state != ResponseState::Success)
        return;
    // A gain, so the tip takes the gains' green; the key says whether the picture went out or was saved.
    TipsMgr::Inst()->Create(tipKey, kGainTipGreen);
    RequestAfterShareSucceess();
}

void SharePage::RequestAfterShareSucceess() {
    Zarn::UserProfile& user = Zarn::UserProfile::Inst();
    // Marks the first share locally without waiting for the server's answer; a value other than 0
    // is left as it is. The request below goes out after each successful share, not just the
    // first.
    if (user.SharedPlane() == 0)
        user.SetSharedPlane(1);
    Zarn::Client::BlockedRequest("SharedPlaneSuccess");
}

engine::Routine SharePage::ShareLinkRoutine() {
    // Set before the first wait, since further presses can arrive while the routine is suspended.
    // The early exits below clear it again.
    _linkRunning = true;
    Zarn::CloudStoreMgr& store = Zarn::CloudStoreMgr::Inst();
    if (!store.IsTokenValid()) {
        // Shared with the callback because the page may stop this routine while the request is
        // still open; a plain local would be gone when the answer arrives.
        auto answered = std::make_shared<bool>(false);
        Zarn::Client::Request("GetUploadToken").Then([&store, answered](const engine::Task<Zarn::JsonRPCResult>& done) {
            *answered = true;
            // The flag is already set here, so an exception from Result() is logged and the wait
            // below still ends.
            try {
                const Zarn::JsonRPCResult reply = done.Result();
                const engine::Value* token = reply.Success() ? reply.TryGetValue("CloudStoreToken") : nullptr;
                if (token != nullptr && token->AsDict() != nullptr)
                    store.SetToken(*token->AsDict());
            } catch (const std::exception& error) {
                engine::Log::Exception(error, "GetUploadToken");
            }
        });
        co_await engine::WaitUntil{[answered] { return *answered; }};
        // A failed request or one without a valid token ends the share here; the next press asks again.
        if (!store.IsTokenValid()) {
            _linkRunning = false;
            co_return;
        }
    }
    // ClickShare has filled bytes and the file name before it starts this routine. The key is the
    // prefix plus that name: 4 + 32 + 4 = 40 characters.
    const auto key = store.UploadData(*bytes, std::string(Zarn::CloudStoreMgr::kKeyPrefix) + localImagePath);
    if (!key) {
        _linkRunning = false;
        co_return;
    }
    const std::string title = Zarn::LanguageManager::GetValue(
        Zarn::GameConfigExtensions::IsVantrelChannel() ? "FShareTitle_Morvi" : "FShareTitle");
    const std::string description = Zarn::LanguageManager::GetValue("FShareDesc");
    std::string base = Zarn::ServerConfig::Url();
    // Swaps only the first "index": a page index.php becomes FBShare.php, and an address without
    // the word stays unchanged.
    if (const auto at = base.find("index"); at != std::string::npos)
        base.replace(at, 5, "FBShare");
    // Title and description are translated texts, and a space or "&" in them would break the
    // query, so they are escaped.
    const std::string link =
        fmt::format("{0}?title={1}&desc={2}&image={3}&width={4}&height={5}&channelId={6}&identifier={7}", base,
                    engine::EscapeUriDataString(title), engine::EscapeUriDataString(description), *key, width, height,
                    Zarn::GameConfig::ChannelId(), engine::AppMetaData::Identifier());
    engine::Log::Info("ShareLink : " + link);
    // Cleared before the share opens, so the button does not depend on an answer from it.
    _linkRunning = false;
    Zarn::ShareMgr::ShareLink(link, Zarn::ShareMgr::Platform::Facebook,
                              [this, self = engine::Ref<SharePage>(this)](const std::string& failure) {
                                  // An empty failure text means that the post went out; with any
                                  // other text the page stays silent.
                                  if (self.Get() != nullptr && failure.empty())
                                      ShareResult(ResponseState::Success, "PostSuccess");
                              });
}

void SharePage::OnTapClose() {
    Param.Remove(kTextureParam);
    if (engine::RawImage* image = RawImage_.Get())
        image->SetTexture(nullptr);
    // Without this, ClickShare would find the old bytes and share the previous picture again.
    bytes.reset();
    localImagePath.clear();
    Hide(true);
}

void SharePage::OnDismiss(bool destroyed) {
    StopAllRoutines();
    // A stopped routine never reaches its own clearing lines; left set, the flag would block link
    // sharing on this page from then on.
    _linkRunning = false;
    AbstractPage::OnDismiss(destroyed);
}

} // namespace ZarnGUI
