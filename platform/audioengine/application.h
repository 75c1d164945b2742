// An application's side of an engine stream. The engine calls it on its own thread, once per
// period, with interleaved left-justified 32-bit samples (stream_format.h); `start` comes first
// and again after every renegotiation, with the format now in effect.
#pragma once

#include <span>

#include "platform/audioengine/stream_format.h"

namespace audioengine {

class AudioSource {
public:
    virtual ~AudioSource() = default;
    virtual void start(const StreamFormat& format) {}
    // Fills every sample of `samples` (a whole number of frames).
    virtual void render(std::span<int32_t> samples) = 0;
};

class AudioSink {
public:
    virtual ~AudioSink() = default;
    virtual void start(const StreamFormat& format) {}
    virtual void capture(std::span<const int32_t> samples) = 0;
};

}  // namespace audioengine
