#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace step_cache {
class StepCache;
}

namespace pack {

/// The names an art recipe lists: the second word of each line whose first is `lineKind`
/// ("sprite NAME ..."), or with no kind of every line but comments, in the recipe's order.
std::vector<std::string> RecipeNames(const std::filesystem::path& recipe, std::string_view lineKind = {});

/// One generator step: a command that makes files from declared inputs. The packer runs a step
/// only when an output is missing or the digest of its command and inputs differs from the one
/// it last ran with, and fails when the command fails or leaves an output unmade.
struct GeneratorStep {
    std::string name;
    std::vector<std::string> command;
    std::vector<std::string> inputs;
    std::vector<std::string> outputs;
};

/// The generator stage: every step that makes content from a recipe. Today these are the
/// regular configuration tables (a Python recipe per table); the art, model, terrain and sound
/// generators join it as steps of their own.
class GeneratorRegistry {
public:
    void Add(GeneratorStep step) { _steps.push_back(std::move(step)); }
    const std::vector<GeneratorStep>& Steps() const { return _steps; }

    /// Folders whose paths a step's digest names by a placeholder, so that two checkouts or two
    /// output folders give the same digests for the same sources.
    void AddPlace(std::string folder, std::string placeholder);

    /// Runs what is out of date, or copies its outputs from `cache` when a step of the same
    /// digest ran before; the first failure throws with the step's name.
    void Run(const step_cache::StepCache* cache = nullptr) const;

    /// The digest of a step's command, the names of its inputs and outputs and the bytes of
    /// its inputs.
    std::string KeyOf(const GeneratorStep& step) const;

private:
    std::string Placed(const std::string& text) const;

    std::vector<GeneratorStep> _steps;
    std::vector<std::pair<std::string, std::string>> _places;
};

} // namespace pack
