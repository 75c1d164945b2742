// The programs as a user meets them: each run as its own process with its arguments, its exit
// status, what it prints and the files it leaves checked from outside.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sndfile.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/audioengine/tone_measure.h"

namespace {

namespace fs = std::filesystem;

struct Ran {
    int status = -1;  // exit status; 128 + signal when killed
    std::string out;
    std::string err;
};

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Runs `program` with `args` in `folder`; `meanwhile` runs in this process while it does.
Ran RunTool(const std::string& program, const std::vector<std::string>& args, const fs::path& folder,
        const std::function<void(pid_t)>& meanwhile = {}) {
    const fs::path out = folder / "stdout.txt", err = folder / "stderr.txt";
    const pid_t pid = fork();
    if (pid == 0) {
        const int o = open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int e = open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int in = open("/dev/null", O_RDONLY);
        dup2(o, STDOUT_FILENO);
        dup2(e, STDERR_FILENO);
        dup2(in, STDIN_FILENO);
        if (chdir(folder.c_str()) != 0) _exit(126);
        std::vector<char*> argv{const_cast<char*>(program.c_str())};
        for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
        argv.push_back(nullptr);
        execv(program.c_str(), argv.data());
        _exit(127);
    }
    if (meanwhile) meanwhile(pid);
    int status = 0;
    waitpid(pid, &status, 0);
    Ran ran;
    ran.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    ran.out = ReadAll(out);
    ran.err = ReadAll(err);
    return ran;
}

class ToolsTest : public ::testing::Test {
protected:
    ToolsTest() : folder_(fs::temp_directory_path() / ("pellor-tools-test-" + std::to_string(getpid()))) {
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    ~ToolsTest() override { fs::remove_all(folder_); }
    fs::path file(const std::string& name, const std::string& contents) {
        std::ofstream(folder_ / name, std::ios::binary) << contents;
        return folder_ / name;
    }
    fs::path folder_;
};

// Every bad argument ends the program before its machine starts: a non-zero status and a
// sentence naming what is wrong (and, where there is a choice, what is allowed).
TEST_F(ToolsTest, BadArgumentsExitNonZeroWithTheReason) {
    const std::string text = file("notes.txt", "not a WAV file\n").string();
    const std::string empty = file("empty.wav", "").string();
    const std::string blocker = file("blocker", "a file where a folder should be").string();
    const std::string demo_folder = (folder_ / "demo").string();
    struct Case {
        std::string program;
        std::vector<std::string> args;
        std::string message;
    };
    std::vector<Case> cases = {
        {PELLOR_DEMO, {"--play", text, "--folder", demo_folder}, "--play: cannot open"},
        {PELLOR_DEMO, {"--play", empty, "--folder", demo_folder}, "--play: cannot open"},
        {PELLOR_DEMO, {"--play", "/no/such.wav"}, "File does not exist"},
        {PELLOR_DEMO, {"--record", "/no/such/folder/out.wav", "--folder", demo_folder}, "--record: cannot write /no/such/folder/out.wav"},
        {PELLOR_DEMO, {"--folder", blocker + "/machine"}, "cannot make the machine folder"},
        {PELLOR_DEMO, {"--seed", "many"}, "--seed"},
        {ASIO_HOST, {}, "A subcommand is required"},
        {ASIO_HOST, {"frobnicate"}, "unknown command frobnicate; commands are list, caps, loop, record, play, latency, run"},
        {ASIO_HOST, {"run", "--rate", "12345"}, "12345 not in {44100,48000,88200,96000,176400,192000}"},
        {ASIO_HOST, {"run", "--rate", "0"}, "0 not in {44100"},
        {ASIO_HOST, {"run", "--period", "0"}, "--period: Value 0 not in range"},
        {ASIO_HOST, {"run", "--period", "4096"}, "--period 4096 is not a size the driver accepts: 32..2048 frames, powers of two"},
        {ASIO_HOST, {"run", "--period", "100"}, "--period 100 is not a size the driver accepts"},
        {ASIO_HOST, {"run", "--seconds", "0"}, "--seconds: Value 0 not in range"},
        {ASIO_HOST, {"loop", "--seconds", "-1"}, "--seconds"},
        {ASIO_HOST, {"run", "--usb-buffers", "10"}, "--usb-buffers: Value 10 not in range 2 to 9"},
        {ASIO_HOST, {"record"}, "file is required"},
        {ASIO_HOST, {"record", "out.wav", "--bits", "20"}, "--bits: 20 not in {16,24,32,float}"},
        {ASIO_HOST, {"record", "out.wav", "--channels", "7"}, "--channels 7: the driver has inputs 1..6"},
        {ASIO_HOST, {"record", "/no/such/folder/out.wav"}, "cannot create /no/such/folder/out.wav"},
        {ASIO_HOST, {"play", text}, "cannot open"},
        {ASIO_HOST, {"play", empty}, "cannot open"},
        {ASIO_HOST, {"latency", "--plot", "/no/such/folder/plot.svg"}, "cannot write /no/such/folder/plot.svg"},
        {ASIO_HOST, {"loop", "--attach", "--seed", "3"}, "--attach excludes --seed"},
        {ASIO_HOST, {"run", "--realtime", "--attach=/no/such/machine.sock"}, "--attach excludes --realtime"},
        {PELLOR_DEMO, {"--attach", "--play", text}, "excludes"},
        {PELLOR_DEMO, {"--folder", demo_folder, "--attach"}, "--attach excludes --folder"},
        {PELLOR_REALTIME, {"--seconds", "0"}, "--seconds: Value 0 not in range 1 to 86400"},
        {PELLOR_REALTIME, {"--seconds", "100000"}, "not in range"},
        {PELLOR_REALTIME, {"--fast"}, "--fast"},
#ifdef PANEL_LAUNCHER
        {PANEL_LAUNCHER, {"--machine-folder"}, "--machine-folder needs a folder"},
        {PANEL_LAUNCHER, {"--at", "soon", "plug"}, "--at soon: SECONDS must be a number"},
        {PANEL_LAUNCHER, {"--at", "1", "dance"}, "dance is not an action; actions are plug, unplug"},
        {PANEL_LAUNCHER, {"--machine-folder", blocker + "/machine", "/init"}, "cannot make the machine folder"},
        {PANEL_LAUNCHER, {"--attach", "--no-device"}, "--attach runs on the running machine: --no-device and --machine-folder are its own"},
        {PANEL_LAUNCHER, {"--attach="}, "--attach= needs the machine's socket"},
#endif
    };
    for (const Case& c : cases) {
        std::string line = fs::path(c.program).filename().string();
        for (const std::string& a : c.args) line += " " + a;
        SCOPED_TRACE(line);
        const Ran ran = RunTool(c.program, c.args, folder_);
        EXPECT_NE(ran.status, 0);
        EXPECT_LT(ran.status, 128) << "ended by a signal: " << ran.err;
        EXPECT_NE((ran.err + ran.out).find(c.message), std::string::npos) << "stderr: " << ran.err << "\nstdout: " << ran.out;
    }
}

std::string LineWith(const std::string& text, const std::string& start) {
    const size_t at = text.find(start);
    if (at == std::string::npos) return {};
    const size_t next = text.find('\n', text.find('\n', at) + 1);  // the heading and the line after it
    return text.substr(at, next - at);
}

// The demo's recording carries the tone through the cable, and the demo says so after measuring
// it: 1 kHz at a quarter of full scale. Run twice on one folder, it finds the settings the first
// run left and leaves them as it found them (its change to outputs 3/4 is set back).
TEST_F(ToolsTest, TheDemoRecordsTheToneItPlaysAndLeavesTheSettingsAsFound) {
    const std::string machine = (folder_ / "machine").string();
    const Ran first = RunTool(PELLOR_DEMO, {"--folder", machine}, folder_);
    ASSERT_EQ(first.status, 0) << first.err << first.out;
    EXPECT_NE(first.out.find("channel 1: peak -12.04 dBFS, RMS -15.06 dBFS, 1000.00 Hz"), std::string::npos) << first.out;

    audioengine::ToneMeasure tone;
    std::string error;
    ASSERT_TRUE(audioengine::MeasureToneInFile(machine + "/recording.wav", 0, &tone, &error)) << error;
    EXPECT_NEAR(tone.frequencyHz, 1000, 0.5);
    EXPECT_NEAR(tone.peakDbfs, -12.04, 0.05);
    EXPECT_GE(tone.frames, 48000u * 19 / 10);

    const Ran second = RunTool(PELLOR_DEMO, {"--folder", machine, "--seed", "7"}, folder_);
    ASSERT_EQ(second.status, 0) << second.err << second.out;
    const std::string found = LineWith(first.out, "Settings value \"MixerPellorp3110\"");
    ASSERT_FALSE(found.empty()) << first.out;
    auto settings = [](const std::string& heading) { return heading.substr(heading.find('\n')); };
    EXPECT_EQ(settings(LineWith(second.out, "Settings value \"MixerPellorp3110\"")), settings(found));
    EXPECT_NE(second.out.find("as left:"), std::string::npos);
    EXPECT_NE(second.out.find("  unchanged\n"), std::string::npos) << second.out;
    EXPECT_EQ(settings(LineWith(second.out.substr(second.out.find("as left:") - 80), "Settings value")), settings(found));
}

// Ctrl-C in the middle of a real-time show (the hosts have routed and resized the core) ends it
// at the next step, still setting the settings back and unplugging: status 130.
TEST_F(ToolsTest, CtrlCDuringTheDemoStillLeavesTheSettingsAsFound) {
    const fs::path out = folder_ / "stdout.txt";
    const Ran ran = RunTool(PELLOR_DEMO, {"--realtime", "--folder", (folder_ / "machine").string()}, folder_, [&](pid_t pid) {
        for (int i = 0; i < 400 && ReadAll(out).find("An ASIO host loads") == std::string::npos; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(25));
        kill(pid, SIGINT);
    });
    EXPECT_EQ(ran.status, 130) << ran.err;
    EXPECT_NE(ran.out.find("Interrupted: the rest of the show is left out."), std::string::npos) << ran.out;
    EXPECT_NE(ran.out.find("  unchanged\n"), std::string::npos) << ran.out;
    EXPECT_NE(ran.out.find("The driver unloaded"), std::string::npos) << ran.out;
}

// A folder held by a running machine is refused with the reason; the holder is not disturbed.
TEST_F(ToolsTest, TheDemoRefusesAFolderInUseByAnotherMachine) {
    const fs::path machine = folder_ / "machine";
    fs::create_directories(machine);
    const int held = open((machine / "machine.lock").c_str(), O_RDWR | O_CREAT, 0600);
    ASSERT_EQ(flock(held, LOCK_EX), 0);
    const Ran ran = RunTool(PELLOR_DEMO, {"--folder", machine.string()}, folder_);
    close(held);
    EXPECT_EQ(ran.status, 1);
    EXPECT_NE(ran.err.find("is in use by another running machine"), std::string::npos) << ran.err;
    EXPECT_FALSE(fs::exists(machine / "registry.txt"));
}

struct WavInfo {
    SF_INFO info{};
    std::vector<int32_t> samples;
};

bool ReadWav(const fs::path& path, WavInfo* wav) {
    SNDFILE* f = sf_open(path.c_str(), SFM_READ, &wav->info);
    if (f == nullptr) return false;
    wav->samples.resize(static_cast<size_t>(wav->info.frames * wav->info.channels));
    const sf_count_t got = sf_readf_int(f, wav->samples.data(), wav->info.frames);
    sf_close(f);
    return got == wav->info.frames;
}

// A recording holds exactly the frames asked for, of the inputs chosen, in the form chosen:
// input 1 carries the 440 Hz tone, input 2 the 1 kHz one.
TEST_F(ToolsTest, RecordKeepsTheChosenInputsAtTheChosenDepthForExactlyTheTimeAsked) {
    const fs::path out = folder_ / "take.wav";
    const Ran ran = RunTool(ASIO_HOST, {"record", out.string(), "--seconds", "0.5", "--rate", "96000", "--channels", "2,1,5", "--bits", "16"},
                        folder_);
    ASSERT_EQ(ran.status, 0) << ran.err;
    WavInfo wav;
    ASSERT_TRUE(ReadWav(out, &wav));
    EXPECT_EQ(wav.info.frames, 48000);
    EXPECT_EQ(wav.info.channels, 3);
    EXPECT_EQ(wav.info.samplerate, 96000);
    EXPECT_EQ(wav.info.format, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
    const std::span<const int32_t> samples(wav.samples);
    const std::vector<int32_t> settled(samples.begin() + 3 * 9600, samples.end());  // the tones after 0.1 s
    EXPECT_NEAR(audioengine::MeasureTone(settled, 3, 0, 96000).frequencyHz, 1000, 1);
    EXPECT_NEAR(audioengine::MeasureTone(settled, 3, 1, 96000).frequencyHz, 440, 1);
    EXPECT_EQ(audioengine::MeasureTone(settled, 3, 2, 96000).peakDbfs, -INFINITY);  // input 5: nothing routed
}

// Ctrl-C during a real-time recording ends it cleanly: the program says what it kept and the
// file is a complete WAV file holding exactly that.
TEST_F(ToolsTest, CtrlCDuringARecordingLeavesAValidFileOfWhatWasKept) {
    const fs::path out = folder_ / "interrupted.wav";
    const Ran ran = RunTool(ASIO_HOST, {"record", out.string(), "--realtime", "--seconds", "60"}, folder_, [&](pid_t pid) {
        for (int i = 0; i < 200 && (!fs::exists(out) || fs::file_size(out) < 100000); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        kill(pid, SIGINT);
    });
    ASSERT_EQ(ran.status, 0) << ran.err;
    const size_t kept = ran.out.find("interrupted; kept ");
    ASSERT_NE(kept, std::string::npos) << ran.out;
    const long long frames = std::stoll(ran.out.substr(kept + 18));
    WavInfo wav;
    ASSERT_TRUE(ReadWav(out, &wav)) << sf_strerror(nullptr);
    EXPECT_GT(frames, 0);
    EXPECT_LT(frames, 48000LL * 60);
    EXPECT_EQ(wav.info.frames, frames);
    EXPECT_EQ(fs::file_size(out), 44u + static_cast<uintmax_t>(frames) * 6 * 3);  // header, 6 inputs of 3 bytes
}

// Every command that prints figures prints valid JSON with --json, with the figures named.
TEST_F(ToolsTest, JsonOutputIsValidAndCarriesTheFigures) {
    struct Case {
        std::string program;
        std::vector<std::string> args;
        std::vector<std::string> paths;  // JSON pointers that must exist
    };
    const std::vector<Case> cases = {
        {PELLOR_DEMO, {"--json", "--folder", "demo"},
         {"/recording/channel1/frequencyHz", "/asioHost/1/measured/ms", "/asioLoopHost/roundTrip/frames", "/settingsUnchanged"}},
        {ASIO_HOST, {"list", "--json"}, {"/0/name"}},
        {ASIO_HOST, {"caps", "--json"}, {"/bufferSize/max", "/inputs/5"}},
        {ASIO_HOST, {"latency", "--json", "--period", "64"}, {"/clicks/3/frames", "/clicks/0/ms", "/spread/frames", "/measured/ms", "/reported/frames"}},
        {ASIO_HOST, {"loop", "--json", "--seconds", "0.3"}, {"/output/breaks", "/periods"}},
        {ASIO_HOST, {"run", "--json", "--seconds", "0.3"}, {"/xruns/dacUnderruns", "/ringShortfalls"}},
        {ASIO_HOST, {"record", "j.wav", "--json", "--seconds", "0.1"}, {"/frames", "/channels"}},
        {PELLOR_REALTIME, {"--simulated", "--seconds", "2", "--json"},
         {"/lateness/usbFrameClock/p999", "/lateness/asioBufferSwitch/histogram/0/wakeUps", "/device/dacUnderruns/events",
          "/endpointApplication/streamsFailed"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.args.at(0));
        const Ran ran = RunTool(c.program, c.args, folder_);
        EXPECT_EQ(ran.status, 0) << ran.err;
        nlohmann::json parsed;
        ASSERT_NO_THROW(parsed = nlohmann::json::parse(ran.out)) << ran.out;
        for (const std::string& path : c.paths) EXPECT_TRUE(parsed.contains(nlohmann::json::json_pointer(path))) << path << "\n" << ran.out;
    }
}

// The pictures are SVG documents with their panels drawn.
TEST_F(ToolsTest, PlotsAreWritten) {
    const fs::path latency = folder_ / "latency.svg", realtime = folder_ / "realtime.svg";
    EXPECT_EQ(RunTool(ASIO_HOST, {"latency", "--plot", latency.string()}, folder_).status, 0);
    EXPECT_EQ(RunTool(PELLOR_REALTIME, {"--simulated", "--seconds", "2", "--plot", realtime.string()}, folder_).status, 0);
    for (const fs::path& plot : {latency, realtime}) {
        const std::string svg = ReadAll(plot);
        EXPECT_EQ(svg.rfind("<?xml", 0), 0u) << plot;
        EXPECT_NE(svg.find("<polyline"), std::string::npos) << plot;
        EXPECT_NE(svg.find("</svg>"), std::string::npos) << plot;
    }
    EXPECT_NE(ReadAll(realtime).find("Device xruns over the run"), std::string::npos);
}

}  // namespace
