// Linked into every test program. What the game stores (preferences, the copied bundle list,
// downloaded patches, caches) goes to a folder of the program's own, made fresh for the run and
// removed after it: test programs that run side by side never read each other's half-written
// files, and none of them writes into the home folder. A test that needs a folder of its own
// still sets the variable itself.

#include "engine/device/paths.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace {

class IsolatedDataFolder : public ::testing::Environment {
public:
    void SetUp() override {
        if (std::getenv(engine::Paths::kDataDirVariable) != nullptr)
            return;
        _folder = std::make_unique<testing_support::TempFolder>();
        _variable =
            std::make_unique<testing_support::ScopedEnv>(engine::Paths::kDataDirVariable, _folder->Path().string());
    }
    void TearDown() override {
        _variable.reset();
        _folder.reset();
    }

private:
    std::unique_ptr<testing_support::TempFolder> _folder;
    std::unique_ptr<testing_support::ScopedEnv> _variable;
};

[[maybe_unused]] ::testing::Environment* const kIsolated = ::testing::AddGlobalTestEnvironment(new IsolatedDataFolder);

} // namespace
