// The device's HID input reports as the panel's reader hands them on: any bytes, any length
// (what a read completed with, shorter or longer than a report). A report carries the input
// stage only when it reaches byte 11 and that byte is 0 or 1; then the stage is exactly bytes
// 9-11, and otherwise the stage held is left as it was. Nothing past the length is read.
#include <cstdlib>

#include "panel/link/hid_monitor.h"

namespace {

using pellor::panel::HidInputState;
namespace hid_report = pellor::panel::hid_report;

constexpr int32_t kUntouched = -7;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    HidInputState state{kUntouched, kUntouched, kUntouched};
    const bool applied = hid_report::Apply(data, size, state);
    const bool carries = size > hid_report::kLoopAt && data[hid_report::kLoopAt] <= 1;
    if (applied != carries) std::abort();
    const HidInputState expected = applied ? HidInputState{data[hid_report::kInputSelectAt], data[hid_report::kPhantomAt],
                                                           data[hid_report::kLoopAt]}
                                           : HidInputState{kUntouched, kUntouched, kUntouched};
    if (state.inputSelect != expected.inputSelect || state.phantom != expected.phantom || state.loop != expected.loop)
        std::abort();
    return 0;
}
