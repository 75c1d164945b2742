#include "AsioDrv/pipe_command.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "shared/core_codes.h"

namespace asiodrv {

namespace {

uint32_t ParseDecimal(const uint8_t* digits, size_t length) {
    char text[kPipeCommandBytes] = {};
    std::memcpy(text, digits, std::min(length, sizeof(text) - 1));
    const long value = std::strtol(text, nullptr, 10);  // blanks, a sign, digits; stops at anything else
    return value < 0 ? 0 : static_cast<uint32_t>(value);
}

}  // namespace

PipeCommand parsePipeCommand(const uint8_t* record, size_t length) {
    if (length < kPipeCommandBytes) return {};
    if (std::memcmp(record, "END", 3) == 0) {
        char key[kPipeCommandBytes - 3] = {};
        std::memcpy(key, record + 4, kPipeCommandBytes - 4);
        return {PipeAction::End, 0, std::strtoull(key, nullptr, 16)};
    }
    const uint32_t value = ParseDecimal(record + 2, kPipeCommandBytes - 2);
    if (record[0] == 's' && record[1] == 'r' && pellor::IsSupportedSampleRate(value)) return {PipeAction::SampleRate, value};
    if (record[0] == 'l' && record[1] == 'c' && pellor::IsOfferedBufferFrames(value))
        return {PipeAction::BufferSize, value};
    return {};
}

void makeEndRecord(uint64_t key, uint8_t (&record)[kPipeCommandBytes]) {
    char text[kPipeCommandBytes + 1] = {};
    std::snprintf(text, sizeof(text), "END%c%016llx", '\0', static_cast<unsigned long long>(key));
    std::memcpy(record, text, kPipeCommandBytes);
}

}  // namespace asiodrv
