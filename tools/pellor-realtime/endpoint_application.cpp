#include "tools/pellor-realtime/endpoint_application.h"

#include <algorithm>

#include "WaveRTDrv/endpoint_names.h"
#include "platform/audioengine/play_and_record.h"

namespace realtime {

namespace {

constexpr double kLongestStreamS = 3600;  // the audio engine's limit for one request

}  // namespace

EndpointApplication::EndpointApplication(machine::Scheduler& scheduler, double seconds) : scheduler_(scheduler) {
    wavert::RegisterEndpointNames();  // the names the installation gives the endpoints, by which it finds them
    thread_ = scheduler_.spawn("endpoint application", [this, seconds] {
        for (double left = seconds; left > 0 && totals_.error.empty() && !stop_.load(); left -= kLongestStreamS) {
            audioengine::PlayAndRecordRequest request;  // a tone on "Speakers 1", nothing recorded
            request.seconds = std::min(left, kLongestStreamS);
            const audioengine::PlayAndRecordResult played = audioengine::PlayAndRecord(request);
            totals_.frames += played.playback.frames;
            totals_.glitches += played.playback.glitches;
            totals_.error = played.error;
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
