#pragma once
// The checks the profile and password forms make before they send anything.

#include <optional>
#include <string>

namespace com::tarnwickgames::settings::v2 {

// An e-mail address: empty passes; otherwise the whole text must be an address (name parts of word
// characters and hyphens, a host of dotted names ending in 2 to 4 letters, or a dotted IPv4 address).
bool validateEmail(const std::optional<std::string>& email);
// A mobile number: empty passes; otherwise ten digits in a row (a plus sign may lead) somewhere in it.
bool validateMobileNumber(const std::optional<std::string>& mobile);

// The profile form's save check: the message that stops the save, or none. `storedPhone` and
// `storedEmail` are the player's values; an e-mail left as stored is not judged again (the form
// keeps a stored address it could not show).
std::optional<std::string> profileSaveProblem(const std::string& phone, const std::string& email,
                                              const std::string& storedPhone, const std::string& storedEmail);

// The password form's check of old, new and retyped password, in order; the first failing rule's
// message, or none.
std::optional<std::string> passwordProblem(const std::string& oldPassword, const std::string& newPassword,
                                           const std::string& retypedPassword);

}  // namespace com::tarnwickgames::settings::v2
