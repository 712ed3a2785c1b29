// Sharing a plane's picture: the upload token a share by link needs, and the report of a share
// made, whose first one pays the diamonds of the client's misc table once.
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/game/store/server_wallet.h"
#include "services/server_context.h"

#include "services/core/crypto.h"

#include "engine/base/ordered_dict.h"
#include "engine/base/value.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/data/tables/misc_cfg_data.h"

#include <memory>

namespace Zarn::Services {
namespace {

/// How long an upload token lasts.
constexpr std::int64_t kTokenSeconds = 3600;
constexpr std::size_t kTokenBytes = 24;

// []: a fresh upload token for the caller, in "CloudStoreToken".
void GetUploadToken(GameCall& call) {
    auto token = std::make_shared<engine::ValueDict>();
    token->Set("token", Crypto::RandomHex(kTokenBytes));
    token->Set("expireAt", call.Server().Clock().NowSeconds() + kTokenSeconds);
    call.Reply().Set("CloudStoreToken", engine::Value(token));
}

// []: a share was made. The first one of a player pays the first-share diamonds; later ones
// change nothing.
void SharedPlaneSuccess(GameCall& call) {
    const engine::Value* shared = call.Player().profile.Find("SharedPlane");
    if (shared != nullptr && shared->IsNumber() && shared->ToInt32() != 0)
        return;
    call.SetProfile("SharedPlane", 1);
    ServerWallet(call).Add(ResCost("diamond", CfgDataCollection::GetMiscCfgData()->FirstShareRwdDiamond()));
}

const GameMethod kGetUploadToken("GetUploadToken", &GetUploadToken);
const GameMethod kSharedPlaneSuccess("SharedPlaneSuccess", &SharedPlaneSuccess);

} // namespace
} // namespace Zarn::Services
