#include "platform/audioengine/play_and_record.h"

#include <cstdio>
#include <memory>

#include "platform/audioengine/generators.h"
#include "platform/audioengine/wav_files.h"
#include "platform/nt/ntstatus.h"
#include "platform/portcls/ks_status.h"

namespace audioengine {

namespace {

// The status by name where one is known, with its code.
std::string StatusText(const std::string& what, NTSTATUS status) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%08X", static_cast<uint32_t>(status));
    std::string name = status == STATUS_DATA_LATE_ERROR ? "STATUS_DATA_LATE_ERROR, a packet came too late for the device"
                                                       : ::NtStatusName(status);
    return what + " failed with " + (name.rfind("STATUS_0x", 0) == 0 ? std::string("status ") + code : name + " (" + code + ")");
}

// Silence for the capture stream when nothing is recorded.
class DiscardSink : public AudioSink {
public:
    void capture(std::span<const int32_t>) override {}
};

}  // namespace

PlayAndRecordResult PlayAndRecord(const PlayAndRecordRequest& request) {
    PlayAndRecordResult result;
    if (!(request.seconds >= 0 && request.seconds <= 3600)) {
        result.error = "the duration must lie between 0 and 3600 seconds";
        return result;
    }
    if (request.playFile.empty() && !(request.toneLevel >= 0 && request.toneLevel <= 1 && request.toneHz > 0)) {
        result.error = "the tone needs a positive frequency and a level between 0 and 1";
        return result;
    }
    result.endpoints = FindEndpoints();
    const Endpoint* render = FindEndpoint(result.endpoints, Direction::Render, request.renderEndpoint);
    const Endpoint* capture = FindEndpoint(result.endpoints, Direction::Capture, request.captureEndpoint);
    if (render == nullptr || capture == nullptr) {
        result.error = "no " + (render == nullptr ? "render endpoint \"" + request.renderEndpoint
                                                  : "capture endpoint \"" + request.captureEndpoint) + "\"";
        return result;
    }

    std::unique_ptr<AudioSource> source;
    if (request.playFile.empty()) {
        source = std::make_unique<ToneSource>(request.toneHz, request.toneLevel);
    } else {
        auto file = std::make_unique<WavFileSource>(request.playFile);
        if (!file->error().empty()) {
            result.error = file->error();
            return result;
        }
        source = std::move(file);
    }
    std::unique_ptr<WavRecorder> recorder;
    DiscardSink discard;
    if (!request.recordFile.empty()) recorder = std::make_unique<WavRecorder>(request.recordFile);
    AudioSink& sink = recorder != nullptr ? static_cast<AudioSink&>(*recorder) : discard;

    std::unique_ptr<EngineStream> playback;
    std::unique_ptr<EngineStream> recording;
    NTSTATUS status = EngineStream::OpenCapture(*capture, request.options, sink, &recording);
    if (!NT_SUCCESS(status)) {
        result.error = StatusText("opening \"" + capture->name + "\"", status);
        return result;
    }
    status = EngineStream::OpenRender(*render, request.options, *source, &playback);
    if (!NT_SUCCESS(status)) {
        result.error = StatusText("opening \"" + render->name + "\"", status);
        return result;
    }
    machine::Scheduler::current().sleepFor(static_cast<machine::TimeNs>(request.seconds * 1e9));
    playback->stop();
    recording->stop();
    result.playback = playback->report();
    result.recording = recording->report();

    auto* file = dynamic_cast<WavFileSource*>(source.get());
    if (file != nullptr && !file->error().empty()) result.error = file->error();
    if (recorder != nullptr) {
        result.framesRecorded = recorder->framesWritten();
        if (result.error.empty()) result.error = recorder->error();
    }
    for (const StreamReport* report : {&result.playback, &result.recording}) {
        if (!result.error.empty() || NT_SUCCESS(report->error)) continue;
        result.error = report->error == STATUS_DEVICE_REMOVED ? "the device was removed while streaming"
                                                               : StatusText("streaming", report->error);
    }
    return result;
}

}  // namespace audioengine
