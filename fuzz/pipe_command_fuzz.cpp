// The records the ASIO driver reads from its command pipe: any bytes, any length (what a pipe
// read completed with). Whatever arrives, the driver acts only on one of the six rates, a power
// of two from 32 to 2048 frames, or an end record; a record shorter than 20 bytes asks for
// nothing; nothing past the length is read (the input is exactly as long as the read).
#include <bit>
#include <cstdlib>

#include "AsioDrv/pipe_command.h"

using asiodrv::PipeAction;

namespace {

constexpr uint32_t kRates[] = {44100, 48000, 88200, 96000, 176400, 192000};

bool IsRate(uint32_t value) {
    for (uint32_t rate : kRates)
        if (value == rate) return true;
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const asiodrv::PipeCommand command = asiodrv::parsePipeCommand(data, size);
    if (size < asiodrv::kPipeCommandBytes && command.action != PipeAction::Ignore) std::abort();
    switch (command.action) {
    case PipeAction::SampleRate:
        if (!IsRate(command.value)) std::abort();
        break;
    case PipeAction::BufferSize:
        if (!std::has_single_bit(command.value) || command.value < 32 || command.value > 2048) std::abort();
        break;
    case PipeAction::Ignore:
    case PipeAction::End:
        break;
    default:
        std::abort();
    }
    // The end record this driver writes for any key reads back as that key.
    if (size >= sizeof(uint64_t)) {
        uint64_t key = 0;
        for (size_t i = 0; i < sizeof key; ++i) key = key << 8 | data[i];
        uint8_t record[asiodrv::kPipeCommandBytes];
        asiodrv::makeEndRecord(key, record);
        const asiodrv::PipeCommand end = asiodrv::parsePipeCommand(record, sizeof record);
        if (end.action != PipeAction::End || end.endKey != key) std::abort();
    }
    return 0;
}
