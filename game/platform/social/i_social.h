#pragma once

#include <functional>
#include <optional>
#include <string>

namespace Zarn {

/// A platform's own game account (the store's player account of the device). The sign-in
/// callback gets whether it worked and, on success, the account id, else a message or nothing.
class ISocial {
public:
    using SignCallback = std::function<void(bool, const std::string&)>;

    virtual ~ISocial() = default;
    virtual void Authenticate(SignCallback callback) = 0;
    virtual void Logout() = 0;
    virtual bool Authed() const = 0;
    virtual std::string GetUserId() const = 0;
};

} // namespace Zarn
