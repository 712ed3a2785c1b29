/*
 * Routes the player's manoeuvre calls to one of three long-lived objects, picked afresh on each
 * call from the aerobatic type held by the player control. Init must run first, since it stores
 * the control that Prepare and Update read without a check. Prepare sets up the chosen manoeuvre
 * and Update steps it.
 */
#include "game/battle/flight/aerobatics_manager.h"

#include "game/battle/flight/aerobatic_climbout.h"
#include "game/battle/flight/aerobatics/aerobatic_flip_flop.h"
#include "game/battle/flight/aerobatics/aerobatic_horiz_roll.h"
#include "game/battle/flight/base_aerobatics.h"
#include "game/battle/flight/execute_order.h"
#include "game/battle/flight/player_control5.h"

namespace Zarn {

AerobaticsManager::AerobaticsManager()
    : horizRoll(std::make_unique<AerobaticHorizRoll>()), flipFlop(std::make_unique<AerobaticFlipFlop>()),
      climbout(std::make_unique<AerobaticClimbout>()) {}
// Defaulted here because BaseAerobatics is complete here; the header only forward-declares it, and
// unique_ptr needs the full type to delete it.
AerobaticsManager::~AerobaticsManager() = default;

void AerobaticsManager::Init(ExecuteOrder& executeOrder) {
    playerControl = executeOrder.playerControl;
    playerControl->SetAerobaticLastStep(false);
    for (BaseAerobatics* manoeuvre : {flipFlop.get(), horizRoll.get(), climbout.get()}) {
        if (manoeuvre != nullptr)
            manoeuvre->Init(executeOrder);
    }
}

BaseAerobatics* AerobaticsManager::Current() const {
    switch (playerControl->GetAerobaticType()) {
    case AerobaticType::FlipFlop:
        return flipFlop.get();
    case AerobaticType::Climbout:
        return climbout.get();
    // Any other type falls to the roll, so null comes back only when the chosen pointer itself is
    // empty.
    default:
        return horizRoll.get();
    }
}

void AerobaticsManager::Prepare() {
    if (playerControl->AerobaticLastStep()) {
        // All three are reset, since the control's current type need not name the manoeuvre that
        // was still finishing.
        for (BaseAerobatics* manoeuvre : {horizRoll.get(), flipFlop.get(), climbout.get()}) {
            if (manoeuvre != nullptr)
                manoeuvre->ResetEnd(false);
        }
    }
    BaseAerobatics* manoeuvre = Current();
    if (manoeuvre == nullptr) {
        // A kind this plane cannot fly yet hands control straight back, so a swipe never
        // leaves the plane without a pilot.
        playerControl->SetSpecialReset();
        playerControl->SetAerobaticLastStep(false);
        return;
    }
    manoeuvre->Prepare(IsHorizontalLeft);
}

void AerobaticsManager::Update() {
    if (BaseAerobatics* manoeuvre = Current())
        manoeuvre->Update();
    else
        playerControl->SetAerobaticLastStep(false);
}

} // namespace Zarn
