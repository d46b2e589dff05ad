#pragma once
// One-time start of libsodium, shared by every user of it in the process.

namespace device {

// Initialises libsodium once; true when it is usable. Safe to call from any layer, any number of times.
bool ensureSodium();

}  // namespace device
