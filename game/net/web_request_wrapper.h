#pragma once

#include "engine/base/ordered_dict.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace Zarn {

/// A plain HTTP request from a scene component, one at a time, with the outcome handed to a
/// callback: (success, error text, reply bytes). Only status 200 is a success; the request has
/// its own time limit. No envelope, headers or reply processing.
class WebRequestWrapper : public engine::Component {
public:
    using Callback =
        std::function<void(bool success, std::optional<std::string> error, std::optional<std::string> body)>;
    static constexpr long SuccessResponseCode = 200;
    static constexpr const char* kFormContentType = "application/x-www-form-urlencoded";

    /// The fields as a form body ("name=value&..."), each part percent-encoded.
    static std::string FormBody(const std::vector<std::pair<std::string, std::string>>& form);

    bool DestroyAfterDone = false;
    int Timeout = 60;

    bool IsDown() const { return _idle; }
    bool Available() const { return _idle && !_destroyed; }
    /// A POST of the fields as a form, or a GET without fields; false when busy or destroyed.
    bool Communicate(const std::string& url, const std::vector<std::pair<std::string, std::string>>& form,
                     Callback callback);
    /// A POST of the JSON text, or a GET without text.
    bool Communicate(const std::string& url, const std::optional<std::string>& json, Callback callback);

protected:
    bool Refuses();
    engine::Routine Run(std::string url, std::string method, std::string body, std::string contentType,
                        Callback callback);

    bool _idle = true;
    bool _destroyed = false;
};

/// The simpler fetch: a POST of bytes or a GET, success whenever the transfer reports no error,
/// no time limit of its own.
class WebFetchWrapper : public WebRequestWrapper {
public:
    bool Communicate(const std::string& url, const std::optional<std::string>& bytes, Callback callback);
};

} // namespace Zarn
