#pragma once

#include "engine/scene/routine.h"

#include <string>

namespace Zarn {

/// A load in progress that a routine can wait on (`co_await operation`). The bundle manager
/// calls `Update` once a frame while it answers true.
class LoadOperation : public engine::CustomYieldInstruction {
public:
    virtual bool Update() = 0;
    virtual bool IsDone() = 0;
    bool KeepWaiting() override { return !IsDone(); }
};

/// Waits until one bundle and every bundle it depends on are open.
class AssetBundleLoadOperation : public LoadOperation {
public:
    explicit AssetBundleLoadOperation(std::string bundle) : _bundle(std::move(bundle)) {}

    const std::string& BundleName() const { return _bundle; }
    bool Update() override;
    bool IsDone() override;

private:
    std::string _bundle;
};

} // namespace Zarn
