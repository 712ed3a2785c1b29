#pragma once

#include <map>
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

    std::string Header(const std::string& lowerName) const {
        auto it = headers.find(lowerName);
        return it == headers.end() ? std::string() : it->second;
    }
    /// A query parameter, percent-decoded; empty when absent.
    std::string QueryValue(const std::string& name) const;
};

/// One HTTP reply.
struct HttpReply {
    int status = 200;
    std::string contentType = "application/json";
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
};

} // namespace Zarn::Services
