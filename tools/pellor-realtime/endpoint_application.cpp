#include "tools/pellor-realtime/endpoint_application.h"

#include <algorithm>

#include "platform/audioengine/play_and_record.h"

namespace realtime {

namespace {

// Each stream plays at most this long (the audio engine's own limit is an hour): the engine ends
// a render stream whose packet came late, and a shorter stream brings it back sooner.
constexpr double kStreamS = 60;

}  // namespace

EndpointApplication::EndpointApplication(machine::Scheduler& scheduler, double seconds) : scheduler_(scheduler) {
    const machine::TimeNs end = scheduler_.now() + static_cast<machine::TimeNs>(seconds * 1e9);
    thread_ = scheduler_.spawn("endpoint application", [this, end] {
        while (!stop_.load() && scheduler_.now() < end) {
            audioengine::PlayAndRecordRequest request;  // a tone on "Speakers 1"
            request.seconds = std::min(static_cast<double>(end - scheduler_.now()) / 1e9, kStreamS);
            const audioengine::PlayAndRecordResult played = audioengine::PlayAndRecord(request);
            totals_.frames += played.playback.frames;
            totals_.glitches += played.playback.glitches;
            if (played.error.empty()) continue;
            if (totals_.failures++ == 0) totals_.firstError = played.error;
            if (played.playback.frames == 0 && played.recording.frames == 0) break;  // it cannot stream at all
        }
    });
}

EndpointApplication::~EndpointApplication() { finish(); }

PlayedTotals EndpointApplication::finish() {
    stop_ = true;
    if (!joined_) scheduler_.join(thread_);
    joined_ = true;
    return totals_;
}

}  // namespace realtime
