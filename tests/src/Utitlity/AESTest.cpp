/*
 * Checks that text sealed under a passphrase opens only with the same one, that sealing twice
 * gives different output, and that altered, malformed or empty input is refused.
 */
#include "Utitlity/AES.h"

#include <gtest/gtest.h>

#include "log/Log.h"

namespace {

using TarnwickLabs::Global::Utilities::AES;

TEST(AES, TextRoundTripsOnlyWithItsKey) {
    logging::Capture capture;
    const std::string sealed = AES::Encrypt("deck: Yorker, Bouncer", "key one");
    ASSERT_FALSE(sealed.empty());
    EXPECT_EQ(sealed.find("Yorker"), std::string::npos);
    EXPECT_NE(AES::Encrypt("deck: Yorker, Bouncer", "key one"), sealed) << "a fresh nonce every time";
    EXPECT_EQ(AES::Decrypt(sealed, "key one"), "deck: Yorker, Bouncer");
    EXPECT_FALSE(AES::Decrypt(sealed, "key two"));

    std::string altered = sealed;
    // Whatever the middle character was, it becomes a different valid base64 letter, so the
    // refusal has to come from the sealed content.
    altered[altered.size() / 2] = altered[altered.size() / 2] == 'A' ? 'B' : 'A';
    EXPECT_FALSE(AES::Decrypt(altered, "key one"));
    EXPECT_FALSE(AES::Decrypt("not base64 at all!", "key one"));
    EXPECT_FALSE(AES::Decrypt("", "key one"));
    // An empty text is valid content, so the result holds an empty string, unlike the refusals
    // above.
    EXPECT_EQ(AES::Decrypt(AES::Encrypt("", "k"), "k"), "");
}

}  // namespace
