/*
 * Keeps the identity's fields in the base class, where one copy method fills them; the derived
 * class adds only constructors, one of which goes through that same copy.
 */
#pragma once
// The signed-in identity: the backend's user id, display name and new-player flag of the last login.

#include <optional>
#include <string>
#include <utility>

namespace com::tarnwickgames::login {

class IAuthenticationInfo {
public:
    virtual ~IAuthenticationInfo() = default;
    std::string playerId;
    std::string displayName;
    // Has three states: a default-built object starts empty, which is not the same as false.
    std::optional<bool> isNewPlayer;

    // Overwrites all three fields, so an empty name or flag in the source replaces the value held
    // here.
    void SetAuthenticationInfo(const IAuthenticationInfo& other) {
        playerId = other.playerId;
        displayName = other.displayName;
        isNewPlayer = other.isNewPlayer;
    }
};

class AuthenticationInfo : public IAuthenticationInfo {
public:
    AuthenticationInfo() = default;
    AuthenticationInfo(std::string id, std::string name, std::optional<bool> newPlayer) {
        playerId = std::move(id);
        displayName = std::move(name);
        isNewPlayer = newPlayer;
    }
    explicit AuthenticationInfo(const IAuthenticationInfo& other) { SetAuthenticationInfo(other); }
};

}  // namespace com::tarnwickgames::login
