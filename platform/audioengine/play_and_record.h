// The engine's entry point for tools: play a WAV file or a tone through a render endpoint while
// recording a capture endpoint into a WAV file, for a while of machine time, and report what
// was found and negotiated. Call it on a machine thread with the drivers started.
#pragma once

#include <string>
#include <vector>

#include "platform/audioengine/engine_stream.h"

namespace audioengine {

struct PlayAndRecordRequest {
    std::string renderEndpoint = "Speakers 1";
    std::string captureEndpoint = "Line In 1";
    std::string playFile;        // a WAV file; empty: a tone
    double toneHz = 1000;
    double toneLevel = 0.25;     // of full scale, 0..1
    std::string recordFile;      // the WAV file to write; empty: capture is not recorded
    double seconds = 1;          // of machine time, 0..3600
    StreamOptions options;
};

struct PlayAndRecordResult {
    std::string error;               // empty on success
    std::vector<Endpoint> endpoints; // every endpoint found
    StreamReport playback;
    StreamReport recording;
    uint64_t framesRecorded = 0;     // written into the file
};

PlayAndRecordResult PlayAndRecord(const PlayAndRecordRequest& request);

}  // namespace audioengine
