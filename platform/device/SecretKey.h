#pragma once
// A symmetric key for authenticated encryption of files at rest.

#include <array>
#include <cstddef>
#include <span>

namespace device {

// 32 secret bytes, wiped from memory when the value is destroyed. Copyable: each copy wipes itself.
class SecretKey {
public:
    static constexpr std::size_t size = 32;

    explicit SecretKey(std::span<const unsigned char, size> bytes);
    SecretKey(const SecretKey& other);
    SecretKey& operator=(const SecretKey& other);
    ~SecretKey();

    // A fresh random key.
    static SecretKey generate();

    const unsigned char* data() const { return bytes_.data(); }

    bool operator==(const SecretKey& other) const;

private:
    std::array<unsigned char, size> bytes_{};
};

}  // namespace device
