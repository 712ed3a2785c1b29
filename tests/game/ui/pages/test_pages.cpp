/*
 * Appends a name to `hooks` for each recorded lifecycle callback, with the destroyed flag made
 * part of the name, so a test can compare a whole sequence as one list.
 */
#include "tests/game/ui/pages/test_pages.h"

namespace ZarnGUI::testing {

void RecordingPage::OnRefresh() {
    hooks.push_back("Refresh");
}

void RecordingPage::OnCreate() {
    hooks.push_back("Create");
    FollowProfiles(FollowedProfiles::User | FollowedProfiles::Team);
}

bool RecordingPage::StillValid() {
    return valid;
}

void RecordingPage::OnBringIn() {
    hooks.push_back("BringIn");
    returns += IsReturning ? 1 : 0;
    // Calling an empty std::function throws, so a page given no callback skips this.
    if (onBringIn)
        onBringIn(*this);
}

void RecordingPage::OnFinishBringIn() {
    hooks.push_back("FinishBringIn");
}

void RecordingPage::OnDismiss(bool destroyed) {
    hooks.push_back(destroyed ? "Dismiss(destroyed)" : "Dismiss");
}

void RecordingPage::OnFinishDismiss(bool destroyed) {
    hooks.push_back(destroyed ? "FinishDismiss(destroyed)" : "FinishDismiss");
}

void RecordingPage::OnProfileUpdated() {
    hooks.push_back("ProfileUpdated");
}

} // namespace ZarnGUI::testing
