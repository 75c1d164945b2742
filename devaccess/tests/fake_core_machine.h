// A machine whose root bus carries stand-in core devices: each registers and enables the core
// interface and answers the control messages the library's tests look at from its own record
// (identity, buffer size, status mapping), counting what it was sent. Kept apart from the tests,
// which see the machine only through the Win32 calls.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace devaccess_test {

// A command every stand-in fails after writing 0xEE over the whole message.
inline constexpr uint32_t kFailingCommand = 0xBAD;

struct FakeCore {
    uint32_t identifyA = 1;  // GEN_IDENTIFY's answers at 12 and 16
    uint32_t identifyB = 1;
    uint32_t bufferFrames = 0;      // MIXER_GET_BUFFER_SIZE's answer
    uint64_t statusView = 0;        // MIXER_MAP_STATUS's reply at 24 (0: none)
    uint64_t statusKey = 0;         // and at 32
    uint32_t messages = 0;          // messages received, GEN_IDENTIFY included
    uint32_t lastCommand = 0;       // group << 16 | command of the last one
};

class FakeCoreMachine {
public:
    // Boots a simulated machine (seed from PELLOR_SEED when set) and plugs in one stand-in per
    // entry of `cores`, in order; the vector must outlive the machine.
    FakeCoreMachine(std::vector<FakeCore>& cores, uint64_t seed);
    ~FakeCoreMachine();

    uint64_t seed() const { return seed_; }

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    uint64_t seed_;
};

uint64_t TestSeed(uint64_t fallback);

}  // namespace devaccess_test
