#pragma once

#include "engine/scene/routine.h"

#include <memory>
#include <string>
#include <typeindex>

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

/// Base of the operations that load one asset; `GetAsset` is null until it is done.
class AssetBundleLoadAssetOperation : public LoadOperation {
public:
    virtual std::shared_ptr<void> GetAsset() const = 0;
};

/// Loads one asset once its bundle is open.
class AssetBundleLoadAssetOperationFull : public AssetBundleLoadAssetOperation {
public:
    AssetBundleLoadAssetOperationFull(std::string bundle, std::string asset, std::type_index type)
        : _bundle(std::move(bundle)), _asset(std::move(asset)), _type(type) {}

    bool Update() override;
    bool IsDone() override { return _requested; }
    std::shared_ptr<void> GetAsset() const override { return _result; }

private:
    std::string _bundle;
    std::string _asset;
    std::type_index _type;
    bool _requested = false;
    std::shared_ptr<void> _result;
};

} // namespace Zarn
