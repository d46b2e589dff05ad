#pragma once
// The form records the login and registration panels hand to their validation commands.

#include <memory>
#include <optional>
#include <string>

namespace com::tarnwickgames::login {

// Marker base of the form records; signals carry them as shared const pointers.
class IFormData {
public:
    virtual ~IFormData() = default;
};

using FormDataPtr = std::shared_ptr<const IFormData>;

// The login panel's form.
struct LoginFormData : IFormData {
    LoginFormData(std::string user, std::string pass) : userName(std::move(user)), password(std::move(pass)) {}
    std::string userName;
    std::string password;
};

// The registration panel's form; email and mobile stay unset.
struct RegisterFormData : IFormData {
    std::string userName;
    std::optional<std::string> email;
    std::optional<std::string> mobile;
    std::string password;
    std::optional<std::string> reedemCode;
    std::string confirmPassword;
};

}  // namespace com::tarnwickgames::login
