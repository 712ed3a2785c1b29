// The sandbox store's checkout: the purchase page's Pay asks it for a receipt of the package, which
// the client then hands to the game server ("StoreLogic:VerifyIAPReceipt") to be granted.
#include "services/game/platform/sandbox_store.h"

#include "services/core/crypto.h"
#include "services/game/game_call.h"
#include "services/game/game_methods.h"
#include "services/server_context.h"

#include "engine/base/json.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/net/rpc_code.h"
#include "game/store/catalogue/iap_product_cfg_data.h"

#include <memory>

namespace Zarn::Services {
namespace {

constexpr std::size_t kOrderBytes = 16;

std::optional<std::int64_t> IntMember(const engine::ValueDict& dict, const char* key) {
    const engine::Value* value = dict.Find(key);
    if (value == nullptr || !value->IsNumber())
        return std::nullopt;
    return static_cast<std::int64_t>(value->ToDouble());
}

// [package id]: a receipt for one package sold for money.
void Checkout(GameCall& call) {
    const std::int32_t product = call.Int32Arg(0);
    const auto package = CfgDataCollection::GetTextCfg<IAPProductCfgData>()->GetProductByPrimaryKey(product);
    if (package == nullptr || package->CostDiamond > 0)
        Fail(GameCode::kGoodsNotExist, "package " + std::to_string(product) + " is not sold for money");
    const SandboxStore::Signed receipt = SandboxStore::Issue(call.Server(), call.Player().playerId, product);
    call.Reply().Set("Receipt", receipt.text);
    call.Reply().Set("ReceiptSignature", receipt.signature);
}

const GameMethod kCheckout("SandboxStore:Checkout", &Checkout);

} // namespace

SandboxStore::Signed SandboxStore::Issue(ServerContext& server, std::int64_t playerId, std::int32_t product) {
    auto fields = std::make_shared<engine::ValueDict>();
    fields->Set("order", Crypto::RandomHex(kOrderBytes));
    fields->Set("player", playerId);
    fields->Set("product", product);
    fields->Set("time", server.Clock().NowSeconds());
    Signed receipt;
    receipt.text = engine::Json::Write(engine::Value(fields));
    receipt.signature = Crypto::HmacSha256Hex(server.Data().StoreReceiptKey(), receipt.text);
    return receipt;
}

std::optional<SandboxStore::Receipt> SandboxStore::Check(ServerContext& server, const std::string& text,
                                                         const std::string& signature) {
    if (!Crypto::SameSecret(Crypto::HmacSha256Hex(server.Data().StoreReceiptKey(), text), signature))
        return std::nullopt;
    const std::optional<engine::Value> parsed = engine::Json::TryParse(text);
    const auto fields = parsed ? parsed->AsDict() : nullptr;
    if (fields == nullptr)
        return std::nullopt;
    const engine::Value* order = fields->Find("order");
    const auto player = IntMember(*fields, "player");
    const auto product = IntMember(*fields, "product");
    const auto time = IntMember(*fields, "time");
    if (order == nullptr || order->Type() != engine::ValueType::String || order->ToString().empty() || !player ||
        !product || !time)
        return std::nullopt;
    return Receipt{order->ToString(), *player, static_cast<std::int32_t>(*product), *time};
}

} // namespace Zarn::Services
