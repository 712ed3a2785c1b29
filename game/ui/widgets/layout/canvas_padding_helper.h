#pragma once

#include "engine/device/device_info.h"

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace Zarn {

/// The paddings of one named screen area: left, right, top, bottom, in canvas reference units.
struct AreaPadding {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

/// Whether the device's screen has a notch (a fringe screen), and the built-in paddings of the
/// named screen areas that keep clear of it. The paddings describe the landscape orientation
/// with the notch on the left.
class CanvasPaddingHelper {
public:
    /// Computed on first use and kept for the run.
    static bool IsFringeScreen();
    /// The decision itself: an iPhone whose screen is one of the notch sizes (width first), an
    /// Android device that reports a notch; nothing else.
    static bool ComputeFringeScreen(engine::DeviceInfo::RuntimePlatform platform, int width, int height);
    /// The paddings of area `key`; "Default" (none) off a fringe screen or for an unknown key.
    static void SafeArea(int& top, int& bottom, int& left, int& right, const std::string& key);

    static inline bool isFringeScreen = false;
    static inline bool firstFringeScreen = true;
    static const std::map<std::string, AreaPadding>& areaData();
    static const std::vector<std::pair<int, int>>& BangScreenSizes();
};

} // namespace Zarn
