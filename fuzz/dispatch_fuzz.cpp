// The core's control entry: any 128-byte block, any buffer lengths, any control code, and the
// block's 64-bit fields pointing anywhere (null, low memory, kernel pool, user buffers running
// off the end of user memory, wrapping). The core must answer without a fault, a verifier
// finding or a leak, and never write outside the caller's buffers.
#include "fuzz/core_harness.h"
#include "shared/control_message.h"
#include "shared/core_codes.h"

namespace {

fuzz::CoreHarness& Harness() {
    static fuzz::CoreHarness* harness = [] {
        auto* h = new fuzz::CoreHarness;
        if (!h->start()) std::abort();
        return h;
    }();
    return *harness;
}

// A pointer for one of the block's 64-bit fields, chosen by the input.
uint64_t PointerFor(fuzz::Bytes& in, fuzz::UserPages& user) {
    switch (in.u8() % 7) {
        case 0: return 0;
        case 1: return in.u16();  // low memory, never mapped
        case 2: return reinterpret_cast<uint64_t>(Harness().extension()->core);  // kernel pool
        case 3: return reinterpret_cast<uint64_t>(user.base() + in.u16() % user.size());
        case 4: return reinterpret_cast<uint64_t>(user.endingAt(0x800, in.u16() % 0x800));
        case 5: return ~uint64_t{0} - in.u8();  // wraps
        default: return in.u64() | (uint64_t{1} << 63);  // not a user address
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static fuzz::UserPages user;
    fuzz::Bytes in(data, size);
    fuzz::CoreHarness& harness = Harness();

    // The block sits at a chosen distance from the end of user memory.
    const size_t slack = in.u8() % 160;
    uint8_t* block = user.endingAt(256, slack);
    std::memset(user.base(), 0, user.size());
    in.take(block, std::min<size_t>(128, static_cast<size_t>(user.base() + user.size() - block)));
    const ULONG in_bytes = in.u16() % 320;
    const ULONG out_bytes = in.u16() % 320;
    const uint8_t code_choice = in.u8();
    ULONG code = pellor::IOCTL_CORE_MESSAGE;
    if (code_choice >= 0xF0) code = static_cast<ULONG>(in.u64());
    while (!in.empty()) {
        const size_t field = (in.u8() % 16) * 8;
        if (block + field + 8 > user.base() + user.size()) continue;
        uint64_t pointer = PointerFor(in, user);
        std::memcpy(block + field, &pointer, sizeof pointer);
    }
    const auto address = reinterpret_cast<uint64_t>(block);
    harness.control(code, address, in_bytes, address, out_bytes);
    return 0;
}
