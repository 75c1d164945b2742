// The schedule the core runs for the ASIO client, which both the core (to keep it) and the ASIO
// driver (to report it) derive from the rate, the period and the USB buffer count alone.
//
// Every figure is in frames at the stream's rate. The round trip from the host's output buffer
// through a cable from an output jack to an input jack back into the host's input buffer is
//
//     round trip = analogue + lead + silence ahead + (periods ahead + 2) * period
//
//   analogue        20 frames from the DAC to the output jack, 12 from the input jack to the
//                   ADC (the device's converters, at every rate);
//   lead            the DAC's start level, two microframes of frames rounded up: the core
//                   numbers captured frames so that the frame the ADC converted `lead` edges
//                   before the DAC played its first frame is the capture stream's frame 0;
//   silence ahead   the playback frames sent before the first mixed period: the USB buffers
//                   queued at the start and the transfer packed at the first completion, each
//                   of the nominal plan (44 or 45 frames a transfer at 44100 Hz);
//   periods ahead   how many periods after a capture period the mix that plays the host's
//                   answer to it comes (the core holds the ASIO output back to that mix), the
//                   fewest that leave the host's thread at least one USB frame;
//   2 periods       the output half waits in the host's double buffer for its turn.
//
// Both streams count their periods from their start and never shift them while they run, so
// a capture period and the mix `periods ahead` later always lie the same frames apart.
#pragma once

#include <cstdint>

namespace pellor {

inline constexpr uint32_t kDacToJackFrames = 20;
inline constexpr uint32_t kJackToAdcFrames = 12;
inline constexpr uint32_t kScheduleMicroframesPerSecond = 8000;
inline constexpr uint32_t kScheduleMicroframesPerTransfer = 8;

// The nominal frames per microframe, 44100 Hz giving 5, 5, 6, 5, 6, … from a zero accumulator.
struct NominalMicroframes {
    uint32_t whole;
    uint32_t remainder;
    uint32_t accumulator = 0;
    explicit NominalMicroframes(uint32_t rate_hz)
        : whole(rate_hz / kScheduleMicroframesPerSecond), remainder(rate_hz % kScheduleMicroframesPerSecond) {}
    uint32_t next() {
        if (accumulator < kScheduleMicroframesPerSecond) {
            accumulator += remainder;
            return whole;
        }
        accumulator = accumulator + remainder - kScheduleMicroframesPerSecond;
        return whole + 1;
    }
    uint32_t nextTransfer() {
        uint32_t frames = 0;
        for (uint32_t i = 0; i < kScheduleMicroframesPerTransfer; ++i) frames += next();
        return frames;
    }
};

// The device's DAC starts playing once its FIFO holds two microframes of frames, rounded up.
inline uint32_t DacStartLevelFrames(uint32_t rate_hz) {
    return 2 * ((rate_hz + kScheduleMicroframesPerSecond - 1) / kScheduleMicroframesPerSecond);
}

// The packet of the first playback transfer (of the nominal plan) that brings the DAC's FIFO to
// its start level: the DAC plays its first frame in that packet's microframe.
inline uint32_t DacStartPacket(uint32_t rate_hz) {
    NominalMicroframes plan(rate_hz);
    uint32_t queued = 0;
    for (uint32_t packet = 0; packet < kScheduleMicroframesPerTransfer; ++packet) {
        queued += plan.next();
        if (queued >= DacStartLevelFrames(rate_hz)) return packet;
    }
    return kScheduleMicroframesPerTransfer - 1;
}

// Microframes over which the device's clock makes a whole number of frames: 80 at 44100 Hz.
inline uint32_t ClockPatternMicroframes(uint32_t rate_hz) {
    uint32_t a = rate_hz, b = kScheduleMicroframesPerSecond;
    while (b != 0) {
        const uint32_t r = a % b;
        a = b;
        b = r;
    }
    return kScheduleMicroframesPerSecond / a;
}

// Playback frames before the first mixed period: `usb_buffers` transfers queued at the start and
// the one packed at the first completion, all of the nominal plan.
inline uint32_t SilenceAheadFrames(uint32_t rate_hz, uint32_t usb_buffers) {
    NominalMicroframes plan(rate_hz);
    uint32_t frames = 0;
    for (uint32_t t = 0; t <= usb_buffers; ++t) frames += plan.nextTransfer();
    return frames;
}

// The fewest periods between a capture period and the mix that plays the host's answer to it,
// such that the mix comes at least one USB frame after the capture completion that delivered
// the period. Worked out by running the core's playback rules (a period mixed when the current
// one cannot cover the next transfer, several at once for periods shorter than a transfer) and
// its capture numbering over the nominal plan for a second of transfers, with two frames of
// margin on the capture side for a clock whose microframes differ from the nominal plan's.
inline uint32_t AsioPeriodsAhead(uint32_t rate_hz, uint32_t period_frames, uint32_t usb_buffers) {
    if (rate_hz == 0 || period_frames == 0) return 1;
    constexpr uint32_t kTransfers = 1000;
    constexpr int64_t kClockMargin = 2;
    const uint32_t frames_per_ms = (rate_hz + 999) / 1000;
    const uint32_t depth = period_frames >= frames_per_ms ? 4 : 8;  // the core's playback periods
    const int64_t lead = DacStartLevelFrames(rate_hz);
    const int64_t dac_microframe = DacStartPacket(rate_hz);
    // Capture periods complete by the end of completion t (stream frames counted from the
    // DAC's start, `lead` ahead of it).
    const auto captured = [&](int64_t t) -> int64_t {
        if (t < 0) return 0;
        const int64_t microframes = 8 * t + 7 - dac_microframe;
        const int64_t frames = microframes * rate_hz / kScheduleMicroframesPerSecond + lead - kClockMargin;
        return frames > 0 ? frames / period_frames : 0;
    };
    NominalMicroframes plan(rate_hz);
    uint32_t planned[16];  // transfers t + U and t + U + 1, in a ring
    for (uint32_t t = 0; t <= usb_buffers + 1; ++t) planned[t % 16] = plan.nextTransfer();
    uint32_t position = 0, queued = 0, mixes = 0;
    int64_t debt = 0, ahead = 1;
    bool needed = false;
    for (uint32_t t = 0; t < kTransfers; ++t) {
        const uint32_t frames = planned[(t + usb_buffers) % 16];
        const uint32_t next = planned[(t + usb_buffers + 1) % 16];
        planned[(t + usb_buffers + 2) % 16] = plan.nextTransfer();
        const auto mix = [&] {
            // Mix `mixes` plays the answer to capture period mixes - ahead, which must have been
            // delivered by completion t - 1.
            const int64_t need = static_cast<int64_t>(mixes) + 1 - captured(static_cast<int64_t>(t) - 1);
            if (need > ahead) ahead = need;
            if (queued < depth) ++queued;
            ++mixes;
        };
        if (needed) {
            if (frames < period_frames) {
                mix();
            } else {
                debt += frames;
                while (debt > 0) {
                    debt -= period_frames;
                    mix();
                }
            }
            needed = false;
        }
        if (queued == 0) {
            position = 0;
            needed = true;
            continue;
        }
        for (uint32_t want = frames; want > 0 && queued > 0;) {
            const uint32_t n = want < period_frames - position ? want : period_frames - position;
            want -= n;
            position += n;
            if (position == period_frames) {
                position = 0;
                --queued;
            }
        }
        const uint32_t left = queued * period_frames - position;
        if (left < next || position + next >= period_frames) needed = true;
    }
    return static_cast<uint32_t>(ahead);
}

struct AsioScheduleFrames {
    uint32_t input;      // jack to the host's input buffer
    uint32_t output;     // host's output buffer to the jack
    uint32_t roundTrip;  // input + output
};

// The latencies an ASIO host is told. The split: input is the ADC, the period being filled
// and the transfer the last frame waits in; output is the rest of the round trip.
inline AsioScheduleFrames AsioLatencyFrames(uint32_t rate_hz, uint32_t period_frames, uint32_t usb_buffers) {
    const uint32_t round_trip = kDacToJackFrames + kJackToAdcFrames + DacStartLevelFrames(rate_hz) +
                                SilenceAheadFrames(rate_hz, usb_buffers) +
                                (AsioPeriodsAhead(rate_hz, period_frames, usb_buffers) + 2) * period_frames;
    const uint32_t input = kJackToAdcFrames + period_frames + (rate_hz + 999) / 1000;
    return {input, round_trip - input, round_trip};
}

}  // namespace pellor
