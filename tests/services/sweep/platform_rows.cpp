// The platform folder's share methods: both act on the caller alone and take no arguments.
#include "services/sweep/sweep_rows.h"

namespace sweep {
namespace {

const Rows kRows({
    {Channel::Game,
     "GetUploadToken",
     {NoOther(kOwnProfileOnly), NoTitle(), NoStale(kNoArguments), NoRange(kNoArguments)}},
    {Channel::Game,
     "SharedPlaneSuccess",
     {NoOther(kOwnProfileOnly), NoTitle(), NoStale("a share already reported pays nothing more"),
      NoRange(kNoArguments)}},
});

} // namespace
} // namespace sweep
