/*
 * Shows one bonus package and collects it on a tap. SetData must come first: it stores the
 * position and id that OnTapReceive uses and sets the icon and amount. A tap sends the request; a
 * successful reply plays a sound, starts the collect animation and broadcasts that a package was
 * received.
 */
#include "game/chests/bonus/view_rnd_bonus_pkg.h"

#include "engine/base/log.h"
#include "engine/reflect/type_info.h"
#include "engine/scene/transform.h"
#include "game/audio/units_audio_helper.h"
#include "game/chests/bonus/rnd_bonus_pkg_profile.h"
#include "game/chests/bonus/view_rnd_bonus_pkg_mgr.h"
#include "game/chests/tables/rnd_bonus_pkg_cfg_data.h"
#include "game/core/base/messenger.h"
#include "game/core/text/number_text.h"
#include "game/data/tables/cfg_data_collection.h"
#include "game/net/client.h"
#include "game/store/res_helper.h"
#include "game/ui/lookups/ui_data_utils.h"
#include "game/world/map/anim/view_collection_res_anim_mgr.h"

namespace ZarnGUI {
namespace {

// The name serves the log only; a category unknown to reflection appears as its number.
std::string CategoryName(Zarn::CostCategory category) {
    if (const engine::TypeInfo* type = engine::Reflection::Of<Zarn::CostCategory>())
        if (auto name = type->EnumName(static_cast<std::int64_t>(category)))
            return std::string(*name);
    return std::to_string(static_cast<std::int32_t>(category));
}

} // namespace

void ViewRndBonusPkg::SetData(const std::string& posId, std::int32_t bonusId) {
    _posId = posId;
    _bonusId = bonusId;
    const Zarn::ResCost& bonus = Zarn::CfgDataCollection::GetTextCfg<Zarn::RndBonusPkgCfgData>()->GetBonus(bonusId);
    _privateIconProperty.SetValue(Zarn::UIDataUtils::GetCostSprite(bonus.CostType, true));
    _privateAmountProperty.SetValue(Zarn::NumberText::Amount(bonus.CostValue));
}

void ViewRndBonusPkg::OnTapReceive() {
    // One collect at a time: a second tap before the reply would only be refused.
    if (_receiving || _posId.empty())
        return;
    _receiving = true;
    // Copied now, because the reply may come after SetData has given the view another package or
    // after the view is gone.
    const Zarn::ResCost bonus = Zarn::CfgDataCollection::GetTextCfg<Zarn::RndBonusPkgCfgData>()->GetBonus(_bonusId);
    engine::Ref<ViewRndBonusPkg> self(this);
    Zarn::AsyncRPCExtensions::OnRequestCompleted(
        Zarn::RndBonusPkgProfile::RecieveBonus(_posId), [self, bonus](const Zarn::JsonRPCResult& reply) {
            // The view may be gone by now, so it is fetched through self. The flag is cleared
            // before the success test, so a refused collect can be tapped again.
            if (ViewRndBonusPkg* view = self.Get())
                view->_receiving = false;
            if (!reply.Success())
                return;
            PlayCollectAudioClip(bonus.CostType);
            // The animation needs the view's position and is skipped without a view; the broadcast
            // below still goes out, as the package is collected either way.
            if (ViewRndBonusPkg* view = self.Get(); view != nullptr && Zarn::ViewCollectionResAnimMgr::Exist())
                Zarn::ViewCollectionResAnimMgr::Inst()->CollectAt(bonus.CostType, bonus.CostValue,
                                                                  view->GetTransform().GetPosition());
            Zarn::Messenger<>::Broadcast(Zarn::ViewRndBonusPkgMgr::kRndBonusPackageReceived,
                                         Zarn::MessengerMode::DontRequireListener);
        });
}

void ViewRndBonusPkg::PlayCollectAudioClip(const std::string& resourceType) {
    const Zarn::CostCategory category = Zarn::ResHelper::GetCostCategory(resourceType);
    switch (category) {
    case Zarn::CostCategory::Gold:
        Zarn::UnitsAudioHelper::PlayeUIClip("CollectPkgGold");
        break;
    case Zarn::CostCategory::Diamond:
        Zarn::UnitsAudioHelper::PlayeUIClip("CollectPkgDiamond");
        break;
    // Only gold and diamonds have a clip here; another category is logged and stays silent, and
    // the rest of the collect goes on.
    default:
        engine::Log::Error(CategoryName(category) + " not config bonus package audioclip");
        break;
    }
}

} // namespace ZarnGUI
