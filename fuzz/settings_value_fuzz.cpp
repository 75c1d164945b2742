// The stored settings as the core finds them in its driver key at start: a value of any type
// and any length (shorter, longer or other than a MixerState), with any contents. The core must
// start on it or refuse it, and then hold a state it accepts as it stands.
#include "fuzz/core_harness.h"
#include "platform/nt/device_interface.h"
#include "platform/nt/registry.h"
#include "platform/nt/rtl_string.h"
#include "shared/control_message.h"
#include "shared/core_codes.h"
#include "shared/mixer_state.h"

namespace {

fuzz::CoreHarness& Harness() {
    static fuzz::CoreHarness* harness = new fuzz::CoreHarness;
    return *harness;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::Bytes in(data, size);
    fuzz::CoreHarness& harness = Harness();
    const ULONG type = in.u8() % 12;
    uint8_t value[1024];
    const ULONG length = static_cast<ULONG>(in.take(value, sizeof value));

    HANDLE key;
    if (!NT_SUCCESS(IoOpenDeviceRegistryKey(harness.pdo(), PLUGPLAY_REGKEY_DRIVER, STANDARD_RIGHTS_ALL, &key))) std::abort();
    UNICODE_STRING name;
    RtlInitUnicodeString(&name, u"MixerPellorp3110");
    ZwSetValueKey(key, &name, 0, type, value, length);
    ZwClose(key);

    if (!harness.start()) std::abort();
    pellor::MixerState held{};
    if (!NT_SUCCESS(harness.mixer(pellor::MIXER_GET_STATE, &held))) std::abort();
    pellor::MixerState again = held;
    if (!NT_SUCCESS(harness.mixer(pellor::MIXER_SET_STATE, &again))) std::abort();
    harness.stop();
    return 0;
}
