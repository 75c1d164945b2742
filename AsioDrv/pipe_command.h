// The 20-byte records the panel writes to the driver's command pipe: two command letters, then
// an ASCII decimal argument ended by a zero byte, zero-padded ("sr" + rate, "lc" + frames).
#pragma once

#include <cstddef>
#include <cstdint>

namespace asiodrv {

inline constexpr size_t kPipeCommandBytes = 20;  // letters at 0-1, decimal argument from 2, zero-padded

enum class PipeAction { Ignore, SampleRate, BufferSize, End };

struct PipeCommand {
    PipeAction action = PipeAction::Ignore;
    uint32_t value = 0;  // the rate in Hz or the frames
    uint64_t endKey = 0;  // End: the hexadecimal key after "END" and its zero (0 when none)
};

// What a record read from the pipe asks for: a record shorter than 20 bytes, an unknown command
// or a value outside the accepted ones (the six rates; powers of two from 32 to 2048) is Ignore.
PipeCommand parsePipeCommand(const uint8_t* record, size_t length);
// "END", a zero byte and `key` in hexadecimal: the record that ends the server holding `key`.
void makeEndRecord(uint64_t key, uint8_t (&record)[kPipeCommandBytes]);

}  // namespace asiodrv
