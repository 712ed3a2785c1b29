#pragma once

#include <string>
#include <vector>

namespace pack {

/// One generator step: a command that makes files from declared inputs. The packer runs a step
/// only when an output is missing or older than an input, and fails when the command fails or
/// leaves an output unmade.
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

    /// Runs what is out of date; the first failure throws with the step's name.
    void Run() const;

private:
    std::vector<GeneratorStep> _steps;
};

} // namespace pack
