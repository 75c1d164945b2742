// The endpoints end to end: the audio engine finds them, negotiates, and streams applications'
// audio through the endpoint driver and the core to the simulated device and back, in simulated
// time. Sample-exact checks follow the counting ramp:
//   render Speakers 1 (core playback 0/1) -> device outputs 1/2 (the jacks), and by the
//          device's loopback (HID loop 0) recording channels 3/4 -> capture "Line 2";
//   render Line 2 (core playback 2/3)     -> device outputs 3/4 (virtual, seen on the tap);
//   render Line 3 (core playback 4/5)     -> no device channel; reaches outputs only through
//          the core's mirror or routing, so it must leave outputs 1/2 untouched;
//   device inputs 1/2                     -> capture "Line In 1" (core capture 0/1);
//   capture Line 3 (core capture 4/5)     -> silence without routing.
#include <bit>
#include <filesystem>
#include <fstream>

#include "USBCoreDrv/tests/machine_fixture.h"
#include "WaveRTDrv/driver.h"
#include "WaveRTDrv/tests/ramp_follower.h"
#include "platform/audioengine/generators.h"
#include "platform/audioengine/play_and_record.h"
#include "platform/audioengine/wav_files.h"
#include "platform/nt/device_interface.h"
#include "platform/nt/io_manager.h"
#include "platform/nt/object.h"
#include "shared/control_message.h"
#include "shared/core_codes.h"
#include "shared/core_link.h"
#include "system/pellor_inf.h"

namespace wavert::test {
namespace {

using namespace audioengine;

// Two followers fed from a stream's interleaved samples (left-justified 32-bit). The first
// frames are skipped: when the first capture channel starts, the core restarts its capture
// stream, and what the device converted before it was first polled may be cut short by the
// device's converter FIFO.
class FollowingSink : public AudioSink {
public:
    static constexpr uint64_t kSettleFrames = 1200;  // 25 ms at 48000 Hz
    FollowingSink(uint32_t first_channel, uint32_t step, uint32_t repeat)
        : channels_{RampFollower(first_channel, step, repeat), RampFollower(first_channel + 1, step, repeat)} {}
    void capture(std::span<const int32_t> samples) override {
        for (size_t i = 0; i < samples.size(); ++i) {
            nonZero_ += samples[i] != 0;
            if (frames_ + i / 2 >= kSettleFrames) channels_[i % 2].feed(samples[i] >> 8);
        }
        frames_ += samples.size() / 2;
    }
    RampFollower channels_[2];
    uint64_t nonZero_ = 0;
    uint64_t frames_ = 0;
};

class EndpointAudioTest : public core::MachineFixture {
protected:
    // Installed from the installation file, which names the endpoints; or, without it, from the
    // driver table alone.
    explicit EndpointAudioTest(bool from_installation_file = true, uint64_t seed = core::TestSeed(1))
        : core::MachineFixture(seed) {
        if (from_installation_file) {
            std::string error;
            auto inf = pc::InfFile::Parse(pellor::kInstallationFile, &error);
            EXPECT_TRUE(inf && machine().installFromInf(*inf, {{"Pellorp3WdmRt", DriverEntry}}, &error)) << error;
        } else {
            machine().installDriver(pellor::kChildHardwareId, "Pellorp3WdmRt", DriverEntry);
        }
        machine().device().setInputGenerator(0, pellor::device::InputGenerator::ramp());
        machine().device().setInputGenerator(1, pellor::device::InputGenerator::ramp());
        machine().device().setOutputTap([this](std::span<const pellor::device::Frame> frames) {
            if (!followingOutputs_) return;
            for (const auto& frame : frames)
                for (size_t c = 0; c < outputs_.size(); ++c) outputs_[c].feed(frame[c]);
        });
        machine().plug();
        endpoints_ = FindEndpoints();
    }
    ~EndpointAudioTest() override { machine().device().setOutputTap(nullptr); }  // the machine outlives this part

    const Endpoint& endpoint(Direction direction, const std::string& name) {
        const Endpoint* found = FindEndpoint(endpoints_, direction, name);
        EXPECT_NE(found, nullptr) << name;
        return found != nullptr ? *found : endpoints_.at(0);
    }
    // Follows the device's four outputs from now on, each carrying the ramp of its own channel.
    void followOutputs(uint32_t step) {
        outputs_.clear();
        for (uint32_t c = 0; c < 4; ++c) outputs_.emplace_back(c, step, 1);
        followingOutputs_ = true;
    }
    // Before streams stop: their end is silence.
    void stopFollowingOutputs() { followingOutputs_ = false; }

    void send(const pellor::Guid& interface_class, uint32_t ioctl, const pellor::ControlMessage& message) {
        nt::Process app("panel");
        nt::ProcessScope in_app(app);
        auto paths = nt::EnabledInterfaces(std::bit_cast<GUID>(interface_class));
        ASSERT_EQ(paths.size(), 1u);
        HANDLE handle;
        ASSERT_EQ(nt::OpenInterface(paths.at(0), GENERIC_READ | GENERIC_WRITE, &handle), STATUS_SUCCESS);
        auto copy = std::make_unique<pellor::ControlMessage>(message);
        ULONG_PTR information = 0;
        EXPECT_EQ(nt::DeviceIoControl(handle, ioctl, reinterpret_cast<uint64_t>(copy.get()), sizeof *copy,
                                      reinterpret_cast<uint64_t>(copy.get()), sizeof *copy, &information),
                  STATUS_SUCCESS);
        nt::CloseHandle(handle);
    }
    void sendRateNotice(uint32_t command) {
        send(pellor::kEndpointControlGuid, pellor::IOCTL_ENDPOINT_MESSAGE,
             pellor::ControlMessage::make(pellor::GROUP_GENERAL, command));
    }
    void setCoreRate(uint32_t rate_hz) {
        auto message = pellor::ControlMessage::make(pellor::GROUP_ASIO, pellor::ASIO_SET_SAMPLE_RATE);
        message.setU32(pellor::msg::kAsioRate, rate_hz);
        send(pellor::kCoreInterfaceGuid, pellor::IOCTL_CORE_MESSAGE, message);
    }
    void run(int64_t ms) { machine().scheduler().runFor(machine::Milliseconds(ms)); }

    std::vector<Endpoint> endpoints_;
    std::vector<RampFollower> outputs_;
    bool followingOutputs_ = false;
};

void ExpectFollowed(const RampFollower& follower, uint64_t samples_min, const std::string& what) {
    EXPECT_TRUE(follower.ok()) << what << ": " << follower.errors() << " breaks, " << follower.firstError();
    EXPECT_GE(follower.checked(), samples_min) << what;
}

TEST_F(EndpointAudioTest, SixEndpointsAreFoundWithTheirCategoriesAndNames) {
    struct Expected {
        Direction direction;
        const char* name;
        GUID category;
        const char16_t* wave;
    };
    const Expected expected[] = {
        {Direction::Render, "Speakers 1", KSNODETYPE_SPEAKER, u"WaveSpeaker1"},
        {Direction::Render, "Line 2", KSNODETYPE_LINE_CONNECTOR, u"WaveSpeaker2"},
        {Direction::Render, "Line 3", KSNODETYPE_LINE_CONNECTOR, u"WaveSpeaker3"},
        {Direction::Capture, "Line In 1", KSNODETYPE_LINE_CONNECTOR, u"WaveMic1"},
        {Direction::Capture, "Line 2", KSNODETYPE_LINE_CONNECTOR, u"WaveMic2"},
        {Direction::Capture, "Line 3", KSNODETYPE_LINE_CONNECTOR, u"WaveMic3"},
    };
    ASSERT_EQ(endpoints_.size(), std::size(expected));
    for (size_t i = 0; i < endpoints_.size(); ++i) {
        EXPECT_EQ(endpoints_[i].direction, expected[i].direction) << i;
        EXPECT_EQ(endpoints_[i].name, expected[i].name) << i;
        EXPECT_EQ(endpoints_[i].category, expected[i].category) << i;
        EXPECT_EQ(endpoints_[i].wave.name, expected[i].wave) << i;
        EXPECT_EQ(endpoints_[i].streamingPin, expected[i].direction == Direction::Render ? 0u : 1u) << i;
    }
}

class UnnamedEndpointTest : public EndpointAudioTest {
protected:
    UnnamedEndpointTest() : EndpointAudioTest(false) {}
};

TEST_F(UnnamedEndpointTest, WithoutTheInstallationFilesNamesEndpointsAreNamedAfterTheirCategory) {
    ASSERT_EQ(endpoints_.size(), 6u);
    EXPECT_EQ(endpoints_[0].name, "Speaker");
    EXPECT_EQ(endpoints_[3].name, "Line connector");
}

// The matrix: every format the engine prefers, in both modes, on all six endpoints at once.
struct MatrixCase {
    uint16_t containerBits;
    StreamMode mode;
};

class EndpointMatrixTest : public EndpointAudioTest, public ::testing::WithParamInterface<MatrixCase> {};

TEST_P(EndpointMatrixTest, RampsArriveSampleExactOnEveryObservableChannel) {
    const MatrixCase& c = GetParam();
    const StreamOptions options{c.mode, c.containerBits, 10};
    const bool narrow = c.containerBits == 16;
    const uint32_t played_step = narrow ? 256 : 1;  // RampSource at 16 valid bits
    RampSource speakers1(0), line2(2), line3(0);
    FollowingSink line_in1(0, played_step, narrow ? 256 : 1);  // the device's own ramp, cut to 16 bits
    FollowingSink loopback(0, played_step, 1);                 // Speakers 1 again
    FollowingSink line3_in(0, 1, 1);

    struct Opened {
        std::unique_ptr<EngineStream> stream;
        const char* name;
    };
    std::vector<Opened> streams;
    followOutputs(played_step);
    for (auto [name, source] : {std::pair<const char*, AudioSource*>{"Speakers 1", &speakers1}, {"Line 2", &line2},
                                {"Line 3", &line3}}) {
        streams.push_back({nullptr, name});
        ASSERT_EQ(EngineStream::OpenRender(endpoint(Direction::Render, name), options, *source, &streams.back().stream),
                  STATUS_SUCCESS) << name;
    }
    for (auto [name, sink] : {std::pair<const char*, AudioSink*>{"Line In 1", &line_in1}, {"Line 2", &loopback},
                              {"Line 3", &line3_in}}) {
        streams.push_back({nullptr, name});
        ASSERT_EQ(EngineStream::OpenCapture(endpoint(Direction::Capture, name), options, *sink, &streams.back().stream),
                  STATUS_SUCCESS) << name;
    }
    constexpr int64_t kRunMs = 400;
    run(kRunMs);
    stopFollowingOutputs();
    const uint64_t frames_min = 48000 * (kRunMs - 100) / 1000;  // all but the start-up and the settling
    for (uint32_t ch = 0; ch < 4; ++ch) ExpectFollowed(outputs_[ch], frames_min, "device output " + std::to_string(ch));
    // Counted while everything runs: closing a pin holds the kernel-streaming lock for a few
    // milliseconds, which can make the other streams miss a packet. Render streams run ahead
    // of the device by their lead and the driver's ring; in packet mode the driver has
    // presented all but the one or two packets written last.
    for (size_t i = 0; i < streams.size(); ++i) {
        StreamReport report = streams[i].stream->report();
        EXPECT_EQ(report.glitches, 0u) << streams[i].name;
        EXPECT_GE(report.frames, frames_min) << streams[i].name;
        EXPECT_LE(report.frames, 48000 * (kRunMs + 50) / 1000) << streams[i].name;
        if (c.mode == StreamMode::Packet && i < 3) {
            EXPECT_GE(report.frames, report.presentedFrames + 480) << streams[i].name;
            EXPECT_LE(report.frames, report.presentedFrames + 960) << streams[i].name;
        }
    }
    for (auto s = streams.rbegin(); s != streams.rend(); ++s) s->stream->stop();  // capture first
    for (Opened& s : streams) {
        StreamReport report = s.stream->report();
        EXPECT_EQ(report.error, STATUS_SUCCESS) << s.name;
        ASSERT_EQ(report.formats.size(), 1u) << s.name;
        EXPECT_EQ(report.formats[0], (StreamFormat{48000, 2, c.containerBits, uint16_t(narrow ? 16 : 24)})) << s.name;
    }
    for (uint32_t ch = 0; ch < 2; ++ch) {
        ExpectFollowed(line_in1.channels_[ch], frames_min, "capture Line In 1 channel " + std::to_string(ch));
        ExpectFollowed(loopback.channels_[ch], frames_min, "capture Line 2 (loopback) channel " + std::to_string(ch));
    }
    EXPECT_EQ(line3_in.nonZero_, 0u);
}

INSTANTIATE_TEST_SUITE_P(FormatsAndModes, EndpointMatrixTest,
                         ::testing::Values(MatrixCase{16, StreamMode::Packet}, MatrixCase{32, StreamMode::Packet},
                                           MatrixCase{16, StreamMode::Polling}, MatrixCase{32, StreamMode::Polling}),
                         [](const auto& test) {
                             return std::to_string(test.param.containerBits) + "Bit" +
                                    (test.param.mode == StreamMode::Packet ? "Packet" : "Polling");
                         });

// A capture stream started while the core's streams run, because another stream runs or ran
// until just now, gets no frame the device converted before it started: the core's period under
// way then was captured for whoever ran, not for this stream. Input 1's ramp tells when each
// frame was converted; the stream starts mid-period.
TEST_F(EndpointAudioTest, ACaptureStreamStartedWhileTheStreamsRunGetsNoFrameConvertedBeforeItsStart) {
    // The first ramp frame of input 1 that arrives.
    class FirstFrameSink : public AudioSink {
    public:
        void capture(std::span<const int32_t> samples) override {
            for (size_t i = 0; i < samples.size() && first_ < 0; i += 2)
                if (samples[i] != 0) first_ = static_cast<uint32_t>(samples[i] >> 8) & pellor::device::kRampFrameMask;
        }
        int64_t first_ = -1;
    };
    const StreamOptions options{StreamMode::Polling, 32, 10};
    struct Case {
        const char* earlier;  // the stream that has the core's streams running
        bool stillRuns;
    };
    for (const Case& c : {Case{"capture Line In 1, stopped", false}, Case{"render Speakers 1, running", true}}) {
        SCOPED_TRACE(c.earlier);
        // The ramp's frame n is converted at device frame `origin` + n.
        const int64_t origin = static_cast<int64_t>(machine().device().framesConverted());
        machine().device().setInputGenerator(0, pellor::device::InputGenerator::ramp());
        RampSource played(0);
        FirstFrameSink discarded;
        std::unique_ptr<EngineStream> earlier;
        ASSERT_EQ(c.stillRuns ? EngineStream::OpenRender(endpoint(Direction::Render, "Speakers 1"), options, played, &earlier)
                              : EngineStream::OpenCapture(endpoint(Direction::Capture, "Line In 1"), options, discarded, &earlier),
                  STATUS_SUCCESS);
        run(50);
        if (!c.stillRuns) earlier->stop();
        run(3);  // into a period of the core's (256 frames, 5.3 ms)
        const int64_t start = static_cast<int64_t>(machine().device().framesConverted());
        FirstFrameSink sink;
        std::unique_ptr<EngineStream> recording;
        ASSERT_EQ(EngineStream::OpenCapture(endpoint(Direction::Capture, "Line In 1"), options, sink, &recording), STATUS_SUCCESS);
        run(100);
        recording->stop();
        if (c.stillRuns) earlier->stop();
        ASSERT_GE(sink.first_, 0) << "no ramp arrived";
        EXPECT_GE(origin + sink.first_, start) << "the first frame recorded was converted " << start - origin - sink.first_
                                               << " frames before the stream started";
        run(50);
    }
}

// The panel's rate change: notice 15 to the endpoint driver, the core's rate set, notice 16.
// Each notice raises the format-change event; the engine restarts at the core's rate, so the
// second restart runs at 96000 Hz and the ramps are exact again.
TEST_F(EndpointAudioTest, ARateChangeRenegotiatesAndStreamingResumesAtTheNewRate) {
    RampSource speakers1(0);
    FollowingSink line_in1(0, 1, 1);
    std::unique_ptr<EngineStream> render, capture;
    const StreamOptions options{StreamMode::Packet, 32, 10};
    ASSERT_EQ(EngineStream::OpenRender(endpoint(Direction::Render, "Speakers 1"), options, speakers1, &render), STATUS_SUCCESS);
    ASSERT_EQ(EngineStream::OpenCapture(endpoint(Direction::Capture, "Line In 1"), options, line_in1, &capture), STATUS_SUCCESS);
    run(100);
    sendRateNotice(15);
    run(50);
    setCoreRate(96000);
    run(50);
    sendRateNotice(16);
    // Outputs are followed once the restarted stream has settled: in its first 50 ms at
    // 96000 Hz the device outputs still show short gaps.
    run(100);
    ASSERT_EQ(machine().device().sampleRateHz(), 96000u);

    followOutputs(1);
    RampFollower* inputs = line_in1.channels_;
    line_in1.channels_[0] = RampFollower(0, 1, 1);
    line_in1.channels_[1] = RampFollower(1, 1, 1);
    uint64_t frames_before = render->report().frames;
    run(300);
    stopFollowingOutputs();
    EXPECT_GE(render->report().frames - frames_before, 96000u * 280 / 1000);
    capture->stop();
    render->stop();
    for (EngineStream* stream : {render.get(), capture.get()}) {
        StreamReport report = stream->report();
        EXPECT_EQ(report.error, STATUS_SUCCESS);
        ASSERT_EQ(report.formats.size(), 3u);
        EXPECT_EQ(report.formats[0].rateHz, 48000u);
        EXPECT_EQ(report.formats[1].rateHz, 48000u);  // notice 15 comes before the change
        EXPECT_EQ(report.formats[2], (StreamFormat{96000, 2, 32, 24}));
    }
    for (uint32_t ch = 0; ch < 2; ++ch) {
        ExpectFollowed(outputs_[ch], 96000 * 280 / 1000, "device output " + std::to_string(ch));
        ExpectFollowed(inputs[ch], 96000 * 280 / 1000, "capture Line In 1 channel " + std::to_string(ch));
    }
}

// The tools' entry point: a WAV file of the ramp played through Speakers 1 comes back exactly in
// the recording of the loopback endpoint; the report lists the endpoints and formats.
TEST_F(EndpointAudioTest, PlayAndRecordPlaysAFileAndRecordsTheLoopback) {
    const std::filesystem::path played = folder_ / "ramp.wav";
    const std::filesystem::path recorded = folder_ / "recorded.wav";
    {
        RampSource ramp(0);
        WavRecorder writer(played.string());
        const StreamFormat format{48000, 2, 32, 24};
        ramp.start(format);
        writer.start(format);
        std::vector<int32_t> samples(48000 * 2);
        ramp.render(samples);
        writer.capture(samples);
        ASSERT_EQ(writer.error(), "");
    }
    PlayAndRecordRequest request;
    request.playFile = played.string();
    request.captureEndpoint = "Line 2";
    request.recordFile = recorded.string();
    request.seconds = 0.5;
    PlayAndRecordResult result = PlayAndRecord(request);
    ASSERT_EQ(result.error, "");
    EXPECT_EQ(result.endpoints.size(), 6u);
    ASSERT_EQ(result.playback.formats.size(), 1u);
    EXPECT_EQ(result.playback.formats[0], (StreamFormat{48000, 2, 32, 24}));
    EXPECT_GE(result.framesRecorded, 48000u * 45 / 100);

    WavFileSource readback(recorded.string());
    ASSERT_EQ(readback.error(), "");
    EXPECT_EQ(readback.rateHz(), 48000u);
    readback.start({48000, 2, 32, 24});
    std::vector<int32_t> samples(result.framesRecorded * 2);
    readback.render(samples);
    FollowingSink check(0, 1, 1);
    check.capture(samples);
    ExpectFollowed(check.channels_[0], 48000 * 40 / 100, "recorded channel 0");
    ExpectFollowed(check.channels_[1], 48000 * 40 / 100, "recorded channel 1");
}

// Unplugged while streams run in both modes: the engine hears that the filters' interfaces went,
// closes its pins and filters on its own (no stop() from the application), so the device's
// removal completes and the endpoint driver unloads, and every stream ends with
// STATUS_DEVICE_REMOVED. The tools' entry point reports the removal in words.
TEST_F(EndpointAudioTest, UnpluggingEndsEveryStreamAsDeviceRemovedAndLetsTheDeviceGo) {
    struct Opened {
        Direction direction;
        std::string name;
        StreamMode mode;
    };
    RampSource source(0);
    FollowingSink sink(0, 1, 1);
    std::vector<std::unique_ptr<EngineStream>> streams;
    for (const Opened& o : {Opened{Direction::Render, "Speakers 1", StreamMode::Packet},
                            Opened{Direction::Render, "Line 2", StreamMode::Polling},
                            Opened{Direction::Capture, "Line In 1", StreamMode::Polling},
                            Opened{Direction::Capture, "Line 2", StreamMode::Packet}}) {
        const StreamOptions options{o.mode, 32, 10};
        std::unique_ptr<EngineStream> stream;
        const Endpoint& e = endpoint(o.direction, o.name);
        ASSERT_EQ(o.direction == Direction::Render ? EngineStream::OpenRender(e, options, source, &stream)
                                                   : EngineStream::OpenCapture(e, options, sink, &stream),
                  STATUS_SUCCESS)
            << o.name;
        streams.push_back(std::move(stream));
    }
    run(100);
    machine().unplug();
    run(100);
    EXPECT_TRUE(logged("Zarv Pellor p3 WDM MME [DriverUnload]"));  // nothing held the removal
    for (auto& stream : streams) {
        EXPECT_EQ(stream->report().error, STATUS_DEVICE_REMOVED);
        EXPECT_GT(stream->report().frames, 0u);
        stream->stop();
    }
}

TEST_F(EndpointAudioTest, PlayAndRecordSaysWhenTheDeviceWasRemoved) {
    machine::ThreadHandle unplugger = machine().scheduler().spawn("unplugger", [this] {
        machine().scheduler().sleepFor(machine::Milliseconds(200));
        machine().unplug();
    });
    PlayAndRecordRequest request;
    request.seconds = 0.5;
    PlayAndRecordResult result = PlayAndRecord(request);
    machine().scheduler().join(unplugger);
    EXPECT_EQ(result.error, "the device was removed while streaming");
    EXPECT_EQ(result.playback.error, STATUS_DEVICE_REMOVED);
    EXPECT_EQ(result.recording.error, STATUS_DEVICE_REMOVED);
}

TEST_F(EndpointAudioTest, PlayAndRecordRefusesWhatItCannotDo) {
    const std::filesystem::path not_audio = folder_ / "notes.wav";
    std::ofstream(not_audio) << "not a WAV file\n";
    struct Case {
        PlayAndRecordRequest request;
        std::string error;
    };
    PlayAndRecordRequest unknown;
    unknown.renderEndpoint = "Speakers 9";
    PlayAndRecordRequest missing;
    missing.playFile = (folder_ / "missing.wav").string();
    PlayAndRecordRequest text;
    text.playFile = not_audio.string();
    PlayAndRecordRequest too_long;
    too_long.seconds = 4000;
    for (const Case& c : {Case{unknown, "no render endpoint \"Speakers 9\""}, Case{missing, "cannot open"},
                          Case{text, "cannot open"},
                          Case{too_long, "the duration must lie between 0 and 3600 seconds"}}) {
        PlayAndRecordResult result = PlayAndRecord(c.request);
        EXPECT_NE(result.error.find(c.error), std::string::npos) << result.error;
    }
}

// Streams torn down while the core's periods run: each round opens a render and a capture
// stream, runs a few milliseconds, stops them (run, pause, stop while periods are in flight)
// and closes them. Over many seeds of the scheduler's choices nothing is used after it is freed
// (ASan, the verifier), and after the last reopen the speakers play the new ramp from its
// first sample: nothing stale from before the pause, nothing stalled. Rounds alternate polling
// and packet mode, so every pause from run but the last is followed by a reopen in the other;
// odd parameters end in polling mode, even ones in packet mode.
class TeardownTest : public EndpointAudioTest, public ::testing::WithParamInterface<uint64_t> {
protected:
    TeardownTest() : EndpointAudioTest(true, core::TestSeed(1) + GetParam()) {}
};

TEST_P(TeardownTest, StreamsStopAndCloseWhilePeriodsRun) {
    SCOPED_TRACE("replay with PELLOR_SEED=" + std::to_string(core::TestSeed(1)) + ", parameter " +
                 std::to_string(GetParam()));
    constexpr int kRounds = 6;
    for (int round = 0; round < kRounds; ++round) {
        const bool last = round == kRounds - 1;
        const bool polling = (static_cast<uint64_t>(round) + GetParam()) % 2 == 0;
        const StreamOptions options{polling ? StreamMode::Polling : StreamMode::Packet, 32, 10};
        RampSource speakers(0);
        FollowingSink line_in(0, 1, 1);
        // What the last round's streams had handed the core and the device before they closed
        // still plays out; the new stream is followed from after that.
        if (last) {
            run(20);
            followOutputs(1);
        }
        std::unique_ptr<EngineStream> render, capture;
        ASSERT_EQ(EngineStream::OpenRender(endpoint(Direction::Render, "Speakers 1"), options, speakers, &render),
                  STATUS_SUCCESS);
        ASSERT_EQ(EngineStream::OpenCapture(endpoint(Direction::Capture, "Line In 1"), options, line_in, &capture),
                  STATUS_SUCCESS);
        run(last ? 200 : 3 + static_cast<int64_t>(machine().scheduler().random() % 40));
        if (last) stopFollowingOutputs();
        capture->stop();
        render->stop();
        EXPECT_EQ(render->report().error, STATUS_SUCCESS) << "round " << round;
        EXPECT_EQ(capture->report().error, STATUS_SUCCESS) << "round " << round;
    }
    for (uint32_t ch = 0; ch < 2; ++ch) ExpectFollowed(outputs_[ch], 48000 / 10, "device output " + std::to_string(ch));
}

INSTANTIATE_TEST_SUITE_P(Seeds, TeardownTest, ::testing::Range<uint64_t>(0, 8));

}  // namespace
}  // namespace wavert::test
