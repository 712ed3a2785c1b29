/*
 * Stamps a download with its creation time and raises its cancel flag on release.
 */
#include "game/core/time/async_task.h"

#include "engine/base/date_time.h"

namespace Zarn {

AsyncTask::AsyncTask() : StartTime(engine::DateTime::Now().Ticks()) {}

void AsyncTask::Release() {
    Cancel->store(true);
}

} // namespace Zarn
