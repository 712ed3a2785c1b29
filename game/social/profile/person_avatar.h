#pragma once

#include "engine/scene/routine.h"
#include "engine/ui/scroll_rect.h"
#include "game/social/profile/avatar_cfg_data.h"
#include "game/social/profile/avatar_model.h"
#include "game/ui/binding/collection.h"
#include "game/ui/pages/abstract_page.h"

#include <memory>
#include <vector>

namespace ZarnGUI {

/// The avatar tab of the player's own profile: every avatar of the table in its group, which he
/// owns, which he wears, and how long the time-limited ones run. The groups are filled once,
/// one a frame; later showings only refresh the marks and scroll to a newly earned avatar.
class Person_Avatar : public AbstractPage {
public:
    using Rows = std::vector<std::shared_ptr<const Zarn::AvatarInfo>>;

    static void SortByOrd(Rows& rows);
    void RefreshModel(const Rows& rows, Zarn::Collection<AvatarModel>& collection, int border);
    void RefreshSznMnlModel(const Rows& rows, Zarn::Collection<SeasonManualAvatarModel>& collection);
    static bool RefreshOwnState(Zarn::Collection<AvatarModel>& collection);
    static void RefreshOwnSznMnlAvatar(Zarn::Collection<SeasonManualAvatarModel>& collection);
    void RefreshSelect();
    void RefreshPerSec();
    void DirectToNewAvatar();
    void ClickReturn();

    bool IsCreated() const { return isCreated; }
    Zarn::Collection<AvatarModel>& ActList() { return _privateActList; }
    Zarn::Collection<AvatarModel>& FreeList() { return _privateFreeList; }
    Zarn::Collection<AvatarModel>& RecommendList() { return _privateRecommendList; }
    Zarn::Collection<AvatarModel>& VipList() { return _privateVipList; }
    Zarn::Collection<AvatarModel>& FlagList() { return _privateFlagList; }
    Zarn::Collection<SeasonManualAvatarModel>& SMList() { return _privateSMList; }

    engine::Ref<engine::ScrollRect> scroll;

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnProfileUpdated() override;
    void OnDismiss(bool destroyed) override;

private:
    engine::Routine CreateList();
    engine::Routine MoveTo(int index);
    Rows Group(Zarn::AvatarType type) const;

    std::shared_ptr<Zarn::AvatarCfgData> avatarCfg;
    bool isCreated = false;
    bool _perSecRunning = false;
    Zarn::Collection<AvatarModel> _privateFreeList;
    Zarn::Collection<AvatarModel> _privateRecommendList;
    Zarn::Collection<AvatarModel> _privateVipList;
    Zarn::Collection<AvatarModel> _privateFlagList;
    Zarn::Collection<SeasonManualAvatarModel> _privateSMList;
    Zarn::Collection<AvatarModel> _privateActList;
};

} // namespace ZarnGUI
