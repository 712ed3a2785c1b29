#pragma once

#include "engine/base/value_list.h"
#include "engine/scene/ref.h"
#include "engine/ui/scroll_rect.h"
#include "game/ui/binding/collection.h"
#include "game/ui/binding/property.h"
#include "game/ui/binding/typed_properties.h"
#include "game/ui/pages/abstract_page.h"
#include "game/world/territory/war_log_item.h"

#include <cstdint>
#include <string>
#include <vector>

namespace ZarnGUI {

/// One entry of the war log as the page shows it.
struct WarLogData {
    std::int32_t CreateAt = 0;
    std::string LogStr;
    /// The icon of the entry's kind.
    std::string LogType;
};

/// The territory war log by day, newest first, on two tabs: everything that happened, and what
/// concerns the player's squadron. Each entry reads as one sentence with its time of day in the
/// player's zone; entries about regions the region table does not know are left out. It fetches
/// newer entries each time it opens and shows them as they arrive.
class PopPage_WarLog : public AbstractPage {
public:
    static constexpr std::int32_t MaxShowWarLogCount = 200;

    /// An entry's content read: its sentence, kind (1 declaration, 2 abandonment, 3 attack, −1
    /// other), whether it is about the squadron `teamId` (0 outside one) and whether its region is
    /// known.
    struct Formatted {
        std::string line;
        std::int32_t kind = -1;
        bool mine = false;
        bool available = true;
    };
    static Formatted Format(const std::string& content, std::int32_t teamId);

    /// The first 200 entries, runs of one local date each (`zoom`: the player's offset from UTC).
    struct Day {
        std::string date;
        std::vector<WarLogData> entries;
    };
    static std::vector<Day> GroupByDay(const std::vector<WarLogData>& data, double zoom);

    const std::string& Title() const { return _privateTitleProperty.Value; }
    Zarn::Collection<WarLogItem>& ItemList() { return _privateItemList; }
    bool IsEmpty() const { return _privateIsEmptyProperty.Value; }
    const std::string& NoItemTip() const { return _privateNoItemTipProperty.Value; }
    std::int32_t ActiveIndex() const { return _privateActiveIndexProperty.Value; }

    /// The tab of the first argument: 0 everything, 1 the player's squadron.
    void ClickTabBtn(const engine::ValueList& args);
    void ClickAllTab() { ClickTabBtn(engine::ValueList{engine::Value(0)}); }
    void ClickTeamTab() { ClickTabBtn(engine::ValueList{engine::Value(1)}); }
    void WarLogUpdate();

    engine::Ref<engine::ScrollRect> ScrollView;

protected:
    void OnCreate() override;
    void OnBringIn() override;
    void OnObjectDestroyed() override;

private:
    bool DisplayItems();

    Zarn::Property<std::string> _privateTitleProperty;
    Zarn::Collection<WarLogItem> _privateItemList;
    Zarn::BoolProperty _privateIsEmptyProperty;
    Zarn::Property<std::string> _privateNoItemTipProperty;
    Zarn::IntProperty _privateActiveIndexProperty;
    std::vector<WarLogData> allData;
    std::vector<WarLogData> myData;
};

} // namespace ZarnGUI
