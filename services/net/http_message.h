#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Zarn::Services {

/// One HTTP request as the services see it, free of the transport library: header names are
/// lower case, and the body has already been held to the server's size limit.
struct HttpRequest {
    std::string method;
    std::string path;
    std::string query;
    std::map<std::string, std::string> headers;
    std::string body;
    /// The peer's address, as text ("127.0.0.1").
    std::string peer;

    std::string Header(const std::string& lowerName) const {
        auto it = headers.find(lowerName);
        return it == headers.end() ? std::string() : it->second;
    }
    /// A query parameter, percent-decoded; empty when absent.
    std::string QueryValue(const std::string& name) const { return FieldOf(query, name); }
    /// A field of a URL-encoded form body, decoded; empty when absent.
    std::string FormValue(const std::string& name) const { return FieldOf(body, name); }

    /// A field of "a=1&b=2" text, percent-decoded.
    static std::string FieldOf(std::string_view encoded, const std::string& name);
};

/// One HTTP reply.
struct HttpReply {
    int status = 200;
    std::string contentType = "application/json";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// When set, the connection breaks after this many bytes of the body, as a link that dies
    /// mid-transfer does: a fault the server's owner asks for, to see clients resume.
    std::optional<std::size_t> breakAfter;
};

} // namespace Zarn::Services
