/*
 * Splits the newline-separated content parameter into title, tip and owned count each time the
 * bubble comes in.
 */
#include "game/activities/centre/oa_reward_bubble.h"

#include "game/core/data/data_util.h"

namespace ZarnGUI {

void OARewardBubble::OnBringIn() {
    AbstractBubble::OnBringIn();
    const std::string content = Param.TryPopGet<std::string>("content");
    // All three are emptied first, so a reused bubble given fewer lines shows none of its earlier
    // text.
    _privateTitleProperty.SetValue({});
    _privateTipProperty.SetValue({});
    _privateOwnProperty.SetValue({});
    if (content.empty())
        return;
    const std::vector<std::string> lines = Zarn::DataUtil::ParseStringList(content, '\n');
    _privateTitleProperty.SetValue(lines[0]);
    if (lines.size() > 1)
        _privateTipProperty.SetValue(lines[1]);
    if (lines.size() > 2)
        _privateOwnProperty.SetValue(lines[2]);
}

} // namespace ZarnGUI
