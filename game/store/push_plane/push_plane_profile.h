#pragma once

#include "game/data/profiles/iprofile.h"
#include "game/data/profiles/json_profile.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Zarn {

/// The plane pushed to the player today ("PushPlaneData") and the choice of the next one. Once a
/// player-zone day the client picks the next plane, rotating through the classes C, B, A and S and
/// skipping the planes the rotation pushed before; the paid refresh draws any candidate not pushed
/// yet. The server records the choice and answers the new state, which only it changes.
///
/// A refresh that fails frees the profile for the next one; the daily refresh, which is asked for
/// every second, then waits `kRetryDelay` seconds before it tries again.
class PushPlaneProfile : public JsonProfile, public IProfile, public std::enable_shared_from_this<PushPlaneProfile> {
public:
    static constexpr double kPushDuration = 86400.0;
    static constexpr std::int32_t kManualFreshDiamonds = 20;
    static constexpr double kRetryDelay = 600.0;

    /// The four classes that have candidate and pushed lists, in rotation order.
    static constexpr std::array<const char*, 4> kCategories{"C", "B", "A", "S"};

    const std::string& PushPlaneCode() const { return _pushPlaneCode; }
    void SetPushPlaneCode(std::string code) { _pushPlaneCode = std::move(code); }
    bool HasPushPlane() const { return _hasPushPlane; }
    bool IsOnlyPushPlane() const { return _isOnlyPushPlane; }
    bool IsFullPushPlane() const { return _isFullPushPlane; }
    bool IsFreshPushPlaneOnce() const { return _isFreshPushPlaneOnce; }
    bool AllPushPlanePurchased() const { return _allPushPlanePurchased; }
    bool IsFreshing() const { return _isFreshing; }
    double PushPlaneTime() const { return _pushPlaneTime; }

    bool IsPushPlaneBuyed(const std::string& planeCode) const;
    /// Seconds left of the current push, 0 once it is over.
    double GetPushPlaneLeftTime() const;
    /// The push began on the player-zone day of now.
    bool IsPushSameDay() const;
    /// `HasPushPlane` from the code and the time left, then the daily refresh when it is due.
    void UpdatePushPlaneStatus();
    void TryFreshPushPlane();
    /// The paid refresh; `onSuccess` runs after the server accepted it. False when no candidate
    /// was left to draw, so that nothing was sent.
    bool ManualFresh(std::function<void()> onSuccess = {});
    /// Recomputes the candidates and the refresh limits.
    void GetPushPlaneState();
    std::vector<std::string> GetPushedDontBuyedPlanes() const;
    std::vector<std::string> GetCanPushPlanes() const;

    /// The plane the daily rotation picks after the current class, and whether the server is to
    /// clear that class's rotation record; empty when no class has a candidate.
    std::string CalcCurCategoryPushPlane(bool& clear, std::string& category) const;
    /// A candidate not pushed yet, drawn at random; empty when none is left.
    std::string GetManualPushPlaneCode(std::string& category) const;

protected:
    void Load(const std::optional<std::string>& jsonContent) override;

private:
    using Lists = std::array<std::vector<std::string>, 4>;

    bool FreshPushPlane(bool isManual, std::function<void()> onSuccess);
    void FreshPushPlaneToServer(const std::string& planeCode, const std::string& category, bool clear, bool isManual,
                                std::function<void()> onSuccess);
    void RecomputeCandidates();

    std::string _pushPlaneCode;
    std::string _nextPushPlaneCode;
    double _pushPlaneTime = 0;
    std::int32_t _pushBuyPlaneCnt = 0;
    Lists _pushedDontBuyed;
    Lists _systemPushedDontBuyed;
    Lists _canPush;
    std::vector<std::string> _alreadyBuyPlanes;
    bool _hasPushPlane = false;
    bool _isOnlyPushPlane = false;
    bool _isFullPushPlane = false;
    bool _isFreshPushPlaneOnce = false;
    bool _allPushPlanePurchased = false;
    bool _isFreshing = false;
    double _retryAfter = 0;
};

} // namespace Zarn
