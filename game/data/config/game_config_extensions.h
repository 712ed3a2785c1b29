#pragma once

namespace Zarn {

/// Questions about the build's channel and platform that features ask, so that none of them
/// compares channel texts itself. "Lower-cased" predicates compare the whole channel, ignoring
/// letter case.
class GameConfigExtensions {
public:
    /// The channel begins or ends with "Vantrel" (letter case counts).
    static bool IsVantrelChannel();
    static bool IsOfficial();
    static bool IsAppStoreChina();
    static bool IsAppStoreGlobal();
    static bool IsGooglePlay();
    static bool IsVantrel();
    static bool IsAmazon();
    static bool IsYYBChannel();
    static bool IsOppoChannel();
    static bool IsQihooChannel();
    static bool IsMiChannel();
    static bool IsHuaweiChannel();
    static bool IsDownjoyChannel();
    static bool IsUCChannel();
    static bool IsVivoChannel();
    static bool IsMeizuChannel();
    static bool IsBaiduChannel();
    static bool IsAmigoChannel();
    static bool IsLenovoChannel();
    /// The Chinese editions: the official and China builds, and the App Store build for China.
    static bool IsChinaVersion();
    /// A developer's local build: the channel begins with "Local_".
    static bool IsLocalChannel();
    /// The platforms with an account sign-in of their own.
    static bool HasAccountInfo();
};

} // namespace Zarn
