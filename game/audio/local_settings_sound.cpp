#include "game/data/local/local_settings.h"

#include "game/audio/garage_env_sound.h"
#include "game/data/local/player_prefs_jq.h"

// The sound switch also turns the hangar's background sound.
namespace Zarn {

void LocalSettings::SetSoundOn(bool value) {
    PlayerPrefsJQ::SetBool(kSoundOn, value);
    if (GarageEnvSound::Exist())
        GarageEnvSound::Inst()->TurnSound(!value);
}

} // namespace Zarn
