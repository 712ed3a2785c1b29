#include "game/world/territory/pages/territory_map_page.h"

#include "game/audio/units_audio_helper.h"
#include "game/core/base/messenger.h"
#include "game/hangar/carousel/han.h"
#include "game/world/territory/map/map_mgr.h"

namespace ZarnGUI {

void TerritoryMapPage::OnBringIn() {
    Zarn::UnitsAudioHelper::SetGarageEnvVolumeScale(0.0f);
    // The map's camera covers the whole screen: the hangar's stage need not be drawn under it.
    if (Zarn::Han::Exist())
        Zarn::Han::Inst()->Active3DCamera(false);
    if (Zarn::MapMgr::Exist()) {
        Zarn::MapMgr::Inst()->OnBringIn();
        Zarn::MapMgr::Inst()->RefreshTerritoryTeam();
        Zarn::MapMgr::Inst()->RefreshTerritoryWar();
    }
    Zarn::Messenger<std::int32_t>::AddListener("MSG_TerritoryLODChange",
                                               {this, &TerritoryMapPage::OnTerritoryLODChange});
    // PENDING(world/territory/pages): the war period and its countdown, the area labels, the zoom slider, the info and
    // city panels
}

void TerritoryMapPage::OnDismiss(bool destroyed) {
    Zarn::Messenger<std::int32_t>::RemoveListener("MSG_TerritoryLODChange",
                                                  {this, &TerritoryMapPage::OnTerritoryLODChange});
    if (Zarn::MapMgr::Exist())
        Zarn::MapMgr::Inst()->OnDismiss();
    if (Zarn::Han::Exist())
        Zarn::Han::Inst()->Active3DCamera(true);
    Zarn::UnitsAudioHelper::SetGarageEnvVolumeScale(1.0f);
    AbstractPage::OnDismiss(destroyed);
}

void TerritoryMapPage::OnTerritoryLODChange(std::int32_t level) {
    if (Zarn::MapMgr::Exist())
        Zarn::MapMgr::Inst()->OnTerritoryLODChange(level);
}

void TerritoryMapPage::ClickBack() {
    Zarn::MapMgr::ExitMap();
}

} // namespace ZarnGUI
