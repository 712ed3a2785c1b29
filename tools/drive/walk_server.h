#pragma once

namespace engine {
class ScriptState;
}

namespace walks {

class WalkDriver;

/// Content updates on the walk's server (the driver's one local server): the walk publishes
/// content versions to its update service.
///
///   content_server()                  starts it (once) and returns { base = URL, data = folder }
///   publish_content(changes)          publishes the build's content with these changes: a list of
///                                     { bundle = "languages.ab", entry = "English.json",
///                                       replace = { "old", "new" } | text = "whole entry" }
///   corrupt_published(bundle)         the stored copy of that published bundle no longer matches
class WalkServer {
public:
    static void Install(engine::ScriptState& state, WalkDriver& driver);
};

} // namespace walks
