/*
 * Checks that seal() hides its text and that unseal() gives it back only for the same key and
 * unaltered bytes.
 */
#include "device/SecretBox.h"

#include <gtest/gtest.h>

TEST(SecretBox, SealedTextOpensOnlyWithItsKeyAndUnaltered) {
    const auto key = device::SecretKey::generate();
    const std::string secret = "password=hunter22";
    const std::string sealed = device::seal(key, secret);
    EXPECT_EQ(sealed.find("hunter22"), std::string::npos);
    EXPECT_NE(device::seal(key, secret), sealed) << "a fresh nonce each time";
    EXPECT_EQ(device::unseal(key, sealed), secret);
    // An empty text opens as an empty string, which is a success and differs from the empty
    // optional of a failure.
    EXPECT_EQ(device::unseal(key, device::seal(key, "")), "");

    EXPECT_FALSE(device::unseal(device::SecretKey::generate(), sealed));
    // The first, a middle and the last byte are altered in turn, so no end of the sealed text may
    // go unchecked.
    for (std::size_t i : {std::size_t{0}, sealed.size() / 2, sealed.size() - 1}) {
        std::string altered = sealed;
        altered[i] = static_cast<char>(altered[i] ^ 0x80);
        EXPECT_FALSE(device::unseal(key, altered)) << i;
    }
    EXPECT_FALSE(device::unseal(key, sealed.substr(0, 39)));
    EXPECT_FALSE(device::unseal(key, ""));
}
