/*
 * Judges form input on the spot and answers with a verdict or a message, keeping no state beyond
 * two compiled patterns. The save check calls the two field checks, while the password check
 * stands alone. In both message functions the first failing rule ends the run, so the order of the
 * lines decides what the player reads.
 */
#include "settings/ProfileChecks.h"

#include <regex>

namespace com::tarnwickgames::settings::v2 {

bool validateEmail(const std::optional<std::string>& email) {
    if (!email) return false;
    if (email->empty()) return true;
    // Static, so the pattern is compiled once, on the first text that gets here, and then reused.
    static const std::regex pattern(
        R"(^(([\w-]+\.)+[\w-]+|([a-zA-Z]{1}|[\w-]{2,}))@((([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])\.([0-1]?[0-9]{1,2}|25[0-5]|2[0-4][0-9])){1}|([a-zA-Z]+[\w-]+\.)+[a-zA-Z]{2,4})$)");
    // Longer texts are no address and would only make the matcher work.
    return email->size() <= 254 && std::regex_match(*email, pattern);
}

bool validateMobileNumber(const std::optional<std::string>& mobile) {
    if (!mobile) return false;
    if (mobile->empty()) return true;
    static const std::regex pattern(R"(\+?[0-9]{10})");
    // A search, not a full match: "call 9876543210" passes, nine digits do not.
    return std::regex_search(*mobile, pattern);
}

std::optional<std::string> profileSaveProblem(const std::string& phone, const std::string& email,
                                              const std::string& storedPhone, const std::string& storedEmail) {
    // Comes first, so an untouched form gets this message even if a stored value would fail below.
    if (phone == storedPhone && email == storedEmail) return "You made no changes to update profile";
    if (email != storedEmail && !validateEmail(email)) return "Invalid Email ID";
    // Judged even when unchanged: a stored "123" stops a save that only brings a valid new e-mail.
    if (!validateMobileNumber(phone)) return "Invalid Mobile Number";
    return std::nullopt;
}

std::optional<std::string> passwordProblem(const std::string& oldPassword, const std::string& newPassword,
                                           const std::string& retypedPassword) {
    if (oldPassword.empty()) return "Enter Old Password";
    if (oldPassword.size() < 6) return "Password must have 6 characters";
    if (newPassword.empty()) return "Enter New Password";
    if (newPassword.size() < 6) return "Password must have 6 characters ";
    if (newPassword == oldPassword) return "New Password and Old Passowrd should not be same";
    if (retypedPassword.empty()) return "Enter Retype Password";
    if (retypedPassword != newPassword) return "New Password and Retype Password should be same";
    return std::nullopt;
}

}  // namespace com::tarnwickgames::settings::v2
