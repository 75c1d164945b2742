// A MixerState from user mode: any 328 bytes offered to MIXER_SET_STATE and APPLY_AND_SAVE. The
// core applies what is valid or refuses it; what it then reports must be a state it would accept
// again, and it must survive a stop and a start that reload it from the registry.
#include "fuzz/core_harness.h"
#include "shared/control_message.h"
#include "shared/core_codes.h"
#include "shared/mixer_state.h"

namespace {

fuzz::CoreHarness& Harness() {
    static fuzz::CoreHarness* harness = [] {
        auto* h = new fuzz::CoreHarness;
        if (!h->start()) std::abort();
        return h;
    }();
    return *harness;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Bytes in(data, size);
    fuzz::CoreHarness& harness = Harness();
    const bool save = in.u8() & 1;
    pellor::MixerState offered{};
    in.take(&offered, sizeof offered);
    harness.mixer(save ? pellor::MIXER_APPLY_AND_SAVE : pellor::MIXER_SET_STATE, &offered);

    // What the core now holds is a state it accepts as it stands.
    pellor::MixerState held{};
    if (!NT_SUCCESS(harness.mixer(pellor::MIXER_GET_STATE, &held))) std::abort();
    pellor::MixerState again = held;
    if (!NT_SUCCESS(harness.mixer(pellor::MIXER_SET_STATE, &again))) std::abort();
    pellor::MixerState after{};
    harness.mixer(pellor::MIXER_GET_STATE, &after);
    if (std::memcmp(&held, &after, sizeof held) != 0) std::abort();

    // Now and then the core restarts from what it saved.
    if (save && (in.u8() & 7) == 0) {
        harness.stop();
        if (!harness.start()) std::abort();
    }
    return 0;
}
