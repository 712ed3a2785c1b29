#pragma once

#include "engine/scene/routine.h"
#include "game/battle/net/plane_agent.h"

namespace Zarn {

/// The agent of a computer plane: an ordinary, boss or pilotless plane, flown by the master
/// client and mirrored everywhere else.
class NPCPlaneAgent : public PlaneAgent {
public:
    void UpdateUnitData(engine::ByteDict data) override;

private:
    engine::Routine InitBoot();
};

} // namespace Zarn
