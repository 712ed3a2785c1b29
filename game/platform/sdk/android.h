#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Zarn {

/// The device's own services as the game asks for them: the package's meta-data, the locale,
/// the network's name, native dialogs and toasts. A phone answers from its system; a desktop
/// has its package's meta-data and nothing else: no native dialog or toast appears, and the
/// locale reads as the defaults the game expects of a device without one.
class Android {
public:
    /// The platform's dialog button ids; a cancel reports the positive one.
    static constexpr int ButtonPositive = -1;
    static constexpr int ButtonNegative = -2;
    static constexpr int ButtonNeutral = -3;

    /// The package's meta-data entry; none when it is missing.
    static std::optional<std::string> GetMetaData(const std::string& key);
    static std::string GetLanguage();
    static std::string GetCountry();
    /// The Wi-Fi network's name; none where the system gives none.
    static std::optional<std::string> GetWifiSSID();
    /// A native dialog; false when the device has none, and then the callback never runs.
    static bool ShowDialog(const std::string& title, const std::string& message, const std::string& positive,
                           const std::string& negative, bool cancelable, std::function<void(int)> callback);
    /// A short native toast; false when the device has none.
    static bool ShowToast(const std::string& text);
};

/// Whether the screen has a notch that the safe area must leave out. A desktop window has none.
class AndroidNotchTool {
public:
    static bool IsNotchScreen() { return false; }
};

} // namespace Zarn
