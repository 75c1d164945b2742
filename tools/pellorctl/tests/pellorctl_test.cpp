// pellorctl's commands run in-process, as a program of a simulated machine with both drivers and
// the Pellor p3: what each command line prints and exits with, every change read back from the
// device itself, the RouteMESH table and preset files against the editor's layout, the meters
// of a live stream, every JSON document against its schema, and a program without write access.
// Every failure names the seed (PELLOR_SEED replays it).
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "panel/link/device_link.h"
#include "panel/link/hid_monitor.h"
#include "panel/testing/panel_machine.h"
#include "platform/machine/testing/seed.h"
#include "platform/win32/machine_process.h"
#include "shared/mixer_state.h"
#include "tools/pellorctl/device_session.h"
#include "tools/pellorctl/pellorctl.h"
#include "tools/pellorctl/tests/json_schema.h"

namespace pellorctl {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;

struct Ran {
    int status = -1;
    std::string out;
    std::string err;
    json document() const { return json::parse(out); }
};

// The machine's requests as the service answers them, on the test's own machine.
class TestMachineRequests final : public MachineRequests {
public:
    explicit TestMachineRequests(pellor::launcher::PanelMachine& machine) : machine_(machine) {}
    bool request(const std::string& verb, const std::vector<std::string>& arguments, std::string* reply,
                 std::string* error) override {
        if (!arguments.empty() && arguments[0] != "1") {
            *error = "the machine has one device, 1";
            return false;
        }
        if (!machine_.act(verb)) {
            *error = verb + " does not apply now";
            return false;
        }
        *reply = "{\"done\":\"" + verb + "\"}";
        return true;
    }

private:
    pellor::launcher::PanelMachine& machine_;
};

class Pellorctl : public ::testing::Test {
public:
    pellor::device::PellorP3& device() { return host->device(); }

protected:
    Pellorctl() : seed(machine::testing::Seed(1)) {
        host = std::make_unique<pellor::launcher::PanelMachine>(pellor::launcher::PanelMachineOptions{
            false, true, seed, {}, [](const std::string& text) { ADD_FAILURE() << "verifier: " << text; }});
        requests = std::make_unique<TestMachineRequests>(*host);
        process = std::make_unique<win32::UserProcess>("pellorctl");
        scope = std::make_unique<win32::UserProcess::Scope>(*process);
        host->scheduler().runFor(machine::Milliseconds(50));
    }
    ~Pellorctl() override {
        if (HasFailure()) std::printf("replay with PELLOR_SEED=%llu\n", static_cast<unsigned long long>(seed));
        scope.reset();
        process.reset();
        requests.reset();
        host.reset();
    }

    Ran run(const std::vector<std::string>& arguments, std::function<bool()> stop = {}) {
        std::ostringstream out, err;
        Ran ran;
        ran.status = pellorctl::Run(arguments, Environment{out, err, requests.get(), std::move(stop)});
        ran.out = out.str();
        ran.err = err.str();
        // A command leaves nothing open behind it.
        EXPECT_EQ(process->handleCount(), 0u) << "after pellorctl " << ::testing::PrintToString(arguments);
        EXPECT_EQ(process->viewCount(), 0u) << "after pellorctl " << ::testing::PrintToString(arguments);
        return ran;
    }

    const uint64_t seed;
    std::unique_ptr<pellor::launcher::PanelMachine> host;
    std::unique_ptr<TestMachineRequests> requests;
    std::unique_ptr<win32::UserProcess> process;
    std::unique_ptr<win32::UserProcess::Scope> scope;
};

// A folder of the test's own, gone afterwards.
struct TemporaryFolder {
    TemporaryFolder() {
        std::string pattern = (fs::temp_directory_path() / "pellorctl-test-XXXXXX").string();
        path = mkdtemp(pattern.data()) != nullptr ? fs::path(pattern) : fs::path();
    }
    ~TemporaryFolder() { fs::remove_all(path); }
    fs::path path;
};

// ---- command lines: what they print and exit with ----

TEST_F(Pellorctl, CommandLinesPrintAndExitAsUsersExpect) {
    const struct Case {
        std::vector<std::string> arguments;
        int status;
        const char* out;  // a fragment of standard output ("" for none expected)
        const char* err;  // a fragment of standard error
    } cases[] = {
        {{"list"}, 0, "USB\\VID_5A52&PID_0103\\", ""},
        {{"info"}, 0, "5a52:0103 (vendor:product)", ""},
        {{"info", "1"}, 0, "HID function      5a52:0103", ""},
        {{"info"}, 0, "  manufacturer Zarv\n  product      Pellor p3\n  serial       none\n", ""},
        {{"info", "--json"}, 0, "\"manufacturer\": \"Zarv\",", ""},
        {{"info", "--json"}, 0, "\"product\": \"Pellor p3\",", ""},
        {{"info", "--json"}, 0, "\"serial\": null,", ""},
        {{"status"}, 0, "rate         48000 Hz", ""},
        {{"status", "--device", "1"}, 0, "period       256 frames (5.33 ms)", ""},
        {{"get", "rate", "buffer", "usb-buffers"}, 0, "rate         48000 Hz\nbuffer       256 frames\nusb-buffers  4\n", ""},
        {{"get"}, 0, "loop         1-2\n", ""},
        {{"routing", "show"}, 0, "no connections", ""},
        {{"--help"}, 0, "usage: pellorctl [OPTIONS] COMMAND", ""},
        {{"set", "--help"}, 0, "usage: pellorctl set CONTROL VALUE", ""},
        {{"help", "routing"}, 0, "usage: pellorctl routing show|reset", ""},
        // Usage errors name what is allowed.
        {{}, 2, "", "a command is needed: list, info"},
        {{"frobnicate"}, 2, "", "no command \"frobnicate\""},
        {{"--bogus", "list"}, 2, "", "unknown option --bogus"},
        {{"list", "extra"}, 2, "", "list takes no arguments"},
        {{"get", "volume"}, 2, "", "\"volume\" is no control: rate, buffer, usb-buffers, out1..out4, mute, mode, phantom, loop"},
        {{"set", "rate"}, 2, "", "rate needs a value"},
        {{"set", "rate", "22050"}, 2, "", "44100, 48000, 88200, 96000, 176400, 192000 Hz"},
        {{"set", "buffer", "100"}, 2, "", "32, 64, 128, 256, 512, 1024, 2048 frames"},
        {{"set", "usb-buffers", "12"}, 2, "", "out of range: 2 to 9"},
        {{"set", "out1", "-50dB"}, 2, "", "whole dB from -45 to 0"},
        {{"set", "out1", "-6.5dB"}, 2, "", "whole dB from -45 to 0"},
        {{"set", "out5", "-6dB"}, 2, "", "\"out5\" is no control"},
        {{"set", "out2", "mute", "on"}, 2, "", "one mute for all its outputs: set mute on|off"},
        {{"set", "mute", "maybe"}, 2, "", "mute is on or off"},
        {{"set", "mode", "guitar"}, 2, "", "line, mic, hiz or mic-hiz"},
        {{"set", "loop", "5-6"}, 2, "", "1-2 (recording 3/4 take playback 1/2) or 3-4"},
        {{"status", "1", "2"}, 2, "", "status takes one device number (see pellorctl list)"},
        {{"status", "1", "--device", "2"}, 2, "", "the device is given twice"},
        {{"get", "--device", "0"}, 2, "", "--device takes a device number (see pellorctl list)"},
        {{"meters", "--interval", "5", "--watch"}, 2, "", "--interval takes milliseconds from 10 to 60000"},
        {{"meters", "--interval", "50"}, 2, "", "belong to meters --watch"},
        {{"status", "--watch"}, 2, "", "--watch belongs to meters"},
        {{"routing"}, 2, "", "routing takes show, set, reset, load FILE or save FILE"},
        {{"routing", "set", "PhysicIn9=ASIOin1"}, 2, "", "sources PhysicIn1..4, WDMout1..6, ASIOout1..6"},
        {{"routing", "set", "PhysicIn1=WDMout2"}, 2, "", "is no destination for PhysicIn1"},
        {{"routing", "set", "mixVirtual12=2"}, 2, "", "mixVirtual12 is on or off"},
        {{"routing", "load"}, 2, "", "routing load takes one FILE"},
        {{"plug", "x"}, 2, "", "\"x\" is no device number"},
        {{"sleep", "1"}, 2, "", "sleep takes no arguments"},
        // Refused requests exit 1 with the reason.
        {{"status", "3"}, 1, "", "there is no device 3: device 1 is plugged in"},
        {{"plug"}, 1, "", "plug does not apply now"},
        {{"routing", "load", "/nonexistent/preset.Pellorp3RouteMesh"}, 1, "", "is no file"},
        {{"routing", "save", "/nonexistent/preset"}, 1, "", "cannot write /nonexistent/preset.Pellorp3RouteMesh"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("pellorctl " + ::testing::PrintToString(c.arguments));
        const Ran ran = run(c.arguments);
        EXPECT_EQ(ran.status, c.status) << ran.err;
        EXPECT_NE(ran.out.find(c.out), std::string::npos) << ran.out;
        EXPECT_NE(ran.err.find(c.err), std::string::npos) << ran.err;
        if (c.status == 2) {
            EXPECT_NE(ran.err.find("--help'."), std::string::npos) << ran.err;
        }
        if (c.status == 0) {
            EXPECT_EQ(ran.err, "");
        }
    }
}

// A bad line is answered before the machine is reached; a machine that cannot be reached fails
// the command with the reason, in JSON too.
TEST(PellorctlAttach, TheMachineIsReachedOnlyForAGoodCommandLine) {
    const struct Case {
        std::vector<std::string> arguments;
        int status;
        bool attached;
    } cases[] = {
        {{"set", "rate", "1"}, 2, false},     {{"--help"}, 0, false},         {{"routing", "set", "x=y"}, 2, false},
        {{"list", "--json"}, 1, true},        {{"set", "mute", "on"}, 1, true}, {{"unplug", "--json"}, 1, true},
        {{"meters", "--watch"}, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("pellorctl " + ::testing::PrintToString(c.arguments));
        std::ostringstream out, err;
        int attaches = 0;
        const int status = pellorctl::Run(c.arguments, Environment{out, err, nullptr, {}, [&attaches](std::string* error) {
                                              ++attaches;
                                              *error = "no machine is running at /run/test.sock";
                                              return static_cast<MachineRequests*>(nullptr);
                                          }});
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(attaches, c.attached ? 1 : 0);
        if (c.attached) {
            EXPECT_EQ(err.str(), "pellorctl: no machine is running at /run/test.sock\n");
        }
        if (c.attached && out.str() != "") {
            EXPECT_EQ(json::parse(out.str()), json::parse(R"({"error": "no machine is running at /run/test.sock", "status": 1})"));
        }
    }
}

// ---- set and get: every change read back, from the device itself where it holds the value ----

TEST_F(Pellorctl, EverySetIsReadBackByGetAndReachesTheDevice) {
    const struct Case {
        std::vector<std::string> set;
        const char* control;
        const char* shown;  // what `get CONTROL` prints after it
        std::function<bool(Pellorctl&)> onDevice;
    } cases[] = {
        {{"rate", "96000"}, "rate", "96000 Hz", [](Pellorctl& t) { return t.device().sampleRateHz() == 96000; }},
        {{"rate", "44100Hz"}, "rate", "44100 Hz", [](Pellorctl& t) { return t.device().sampleRateHz() == 44100; }},
        {{"buffer", "128"}, "buffer", "128 frames", {}},
        {{"usb-buffers", "6"}, "usb-buffers", "6", {}},
        {{"out1", "-6dB"}, "out1", "-6 dB", [](Pellorctl& t) { return t.device().outputLevels().volumeDb(1) == -6; }},
        {{"out4", "-45", "dB"}, "out4", "-45 dB", [](Pellorctl& t) { return t.device().outputLevels().volumeDb(4) == -45; }},
        {{"out1", "0"}, "out1", "0 dB", [](Pellorctl& t) { return t.device().outputLevels().volumeDb(1) == 0; }},
        {{"mute", "on"}, "mute", "on", [](Pellorctl& t) { return t.device().outputLevels().muted(); }},
        {{"mute", "off"}, "mute", "off", [](Pellorctl& t) { return !t.device().outputLevels().muted(); }},
        {{"mode", "mic"}, "mode", "mic",
         [](Pellorctl& t) { return t.device().hid().state().input_select == pellor::device::InputSelect::Microphone; }},
        {{"phantom", "on"}, "phantom", "on", [](Pellorctl& t) { return t.device().hid().state().phantom; }},
        {{"mode", "mic-hiz"}, "phantom", "on",  // mic modes keep phantom power
         [](Pellorctl& t) { return t.device().hid().state().input_select == pellor::device::InputSelect::MicrophoneHighImpedance; }},
        {{"loop", "3-4"}, "loop", "3-4", [](Pellorctl& t) { return t.device().hid().state().loop == 1; }},
        {{"mode", "hiz"}, "phantom", "off",  // line and hiz switch it off
         [](Pellorctl& t) { return !t.device().hid().state().phantom && t.device().hid().state().loop == 1; }},
        {{"loop", "1-2"}, "loop", "1-2", [](Pellorctl& t) { return t.device().hid().state().loop == 0; }},
    };
    for (const Case& c : cases) {
        std::vector<std::string> arguments{"set"};
        arguments.insert(arguments.end(), c.set.begin(), c.set.end());
        SCOPED_TRACE("pellorctl " + ::testing::PrintToString(arguments));
        const Ran set = run(arguments);
        ASSERT_EQ(set.status, 0) << set.err;
        const Ran got = run({"get", c.control});
        ASSERT_EQ(got.status, 0) << got.err;
        EXPECT_EQ(got.out, std::string(c.control) + std::string(13 - std::strlen(c.control), ' ') + c.shown + "\n");
        if (c.onDevice) {
            EXPECT_TRUE(c.onDevice(*this));
        }
    }
}

TEST_F(Pellorctl, PhantomPowerIsRefusedOutsideTheMicModes) {
    ASSERT_EQ(run({"set", "mode", "line"}).status, 0);
    const Ran refused = run({"set", "phantom", "on"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("phantom power needs input mode mic or mic-hiz; the mode is line"), std::string::npos) << refused.err;
    EXPECT_FALSE(device().hid().state().phantom);
}

TEST_F(Pellorctl, ABufferSizeIsRefusedWhileAHostStreams) {
    ASSERT_TRUE(host->act("asio-start"));
    host->scheduler().runFor(machine::Milliseconds(100));
    const Ran refused = run({"set", "buffer", "512"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("keeps the buffer size while a stream runs"), std::string::npos) << refused.err;
    EXPECT_EQ(run({"get", "buffer"}).out, "buffer       256 frames\n");
    EXPECT_NE(run({"list"}).out.find("streaming"), std::string::npos);
    ASSERT_TRUE(host->act("asio-stop"));
    EXPECT_EQ(run({"set", "buffer", "512"}).status, 0);
}

// ---- RouteMESH: the editor's table, the panel's preset files ----

TEST_F(Pellorctl, RoutingIsWrittenAsTheEditorWritesItAndSurvivesAPresetFile) {
    const Ran set = run({"routing", "set", "PhysicIn1=ASIOin2", "wdmout3=WDMin1", "muteWDM=on", "mixVirtual34=on"});
    ASSERT_EQ(set.status, 0) << set.err;
    const std::string table = "PhysicIn1 -> ASIOin2\nWDMout3   -> WDMin1\nmuteWDM      on\nmuteASIO     off\nmixVirtual12 off\nmixVirtual34 on\n";
    EXPECT_EQ(set.out, table);
    EXPECT_EQ(run({"routing", "show"}).out, table);

    TemporaryFolder folder;
    const fs::path preset = folder.path / "live1";  // saved with the panel's extension added
    const Ran saved = run({"routing", "save", preset.string()});
    ASSERT_EQ(saved.status, 0) << saved.err;
    const fs::path file = folder.path / "live1.Pellorp3RouteMesh";
    ASSERT_EQ(fs::file_size(file), pellor::MixerState::kSize);
    pellor::MixerState record{};
    std::ifstream(file, std::ios::binary).read(reinterpret_cast<char*>(&record), sizeof record);
    // The editor's own cases: PhysicIn 1 to ASIOin 2, and muteWDM with WDMout 3 connected.
    EXPECT_EQ(record.routes[3][0].playbackRouted, 1u);
    EXPECT_EQ(record.routes[3][0].targetClient, 2u);
    EXPECT_EQ(record.routes[3][0].targetChannel, 1u);
    EXPECT_EQ(record.routes[2][1].captureRouted, 1u);
    EXPECT_EQ(record.routes[0][2].exclusive, 1u);
    EXPECT_EQ(record.routes[1][2].exclusive, 1u);
    EXPECT_EQ(record.routes[0][0].captureRouted, 1u);
    EXPECT_EQ(record.mirrorPair3, 1u);
    EXPECT_EQ(record.sampleRate, 0u);  // only the routing fields are filled

    const Ran cleared = run({"routing", "set", "PhysicIn1=none", "WDMout3=none"});
    EXPECT_EQ(cleared.out.find("no connections\nmuteWDM      off"), 0u) << cleared.out;
    EXPECT_EQ(cleared.err, "");
    const Ran muteAlone = run({"routing", "set", "muteASIO=on"});
    EXPECT_EQ(muteAlone.status, 0);
    EXPECT_EQ(muteAlone.err, "pellorctl: muteASIO stays off: it is kept only while an ASIOout source is connected\n");
    EXPECT_EQ(run({"routing", "reset"}).out, "no connections\nmuteWDM      off\nmuteASIO     off\nmixVirtual12 off\nmixVirtual34 off\n");
    const Ran loaded = run({"routing", "load", file.string()});
    ASSERT_EQ(loaded.status, 0) << loaded.err;
    EXPECT_EQ(loaded.out, table);
    EXPECT_EQ(loaded.err, "");
}

TEST_F(Pellorctl, ABrokenPresetLoadsWithItsEntriesSetBackAndSaysSo) {
    TemporaryFolder folder;
    pellor::MixerState record{};
    record.routes[3][1] = {1, 0, 4, 0, 0, 0, 0};  // target client 4: cleared
    record.routes[3][0] = {1, 0, 0, 0, 2, 0, 0};  // PhysicIn1 -> WDMin3
    record.routes[0][2].captureRouted = 1;
    record.sampleRate = 22050;                     // not routing: never reaches the device
    const fs::path file = folder.path / "broken.Pellorp3RouteMesh";
    std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(&record), sizeof record);

    const Ran loaded = run({"routing", "load", file.string(), "--json"});
    ASSERT_EQ(loaded.status, 0) << loaded.err;
    EXPECT_NE(loaded.err.find("some route entries were inconsistent and were set back to default"), std::string::npos) << loaded.err;
    const json document = loaded.document();
    EXPECT_EQ(document["fixed"], true);
    EXPECT_EQ(document["connections"], json::parse(R"([{"source":"PhysicIn1","destination":"WDMin3"}])"));
    EXPECT_EQ(run({"get", "rate"}).out, "rate         48000 Hz\n");
}

// ---- meters ----

TEST_F(Pellorctl, MetersShowTheInputsOfALiveStreamOnceOrWatched) {
    ASSERT_TRUE(host->act("asio-start"));
    host->scheduler().runFor(machine::Milliseconds(300));
    const Ran once = run({"meters", "--json"});
    ASSERT_EQ(once.status, 0) << once.err;
    const json levels = once.document();
    EXPECT_GT(levels["inputs"][0].get<int>(), 0);  // the machine's sine on input 1
    EXPECT_LE(levels["inputs"][0].get<int>(), 127);
    EXPECT_EQ(levels["inputsDbfs"][0].is_number(), true);

    const Ran watched = run({"meters", "--watch", "--interval", "50", "--count", "3", "--json"});
    ASSERT_EQ(watched.status, 0) << watched.err;
    std::istringstream lines(watched.out);
    std::string line;
    // The readings' times are the machine's, simulated here: two 50 ms intervals apart at least.
    std::vector<int64_t> machine_ms;
    while (std::getline(lines, line)) machine_ms.push_back(json::parse(line)["elapsedMs"].get<int64_t>());
    ASSERT_EQ(machine_ms.size(), 3u);
    EXPECT_GE(machine_ms[2] - machine_ms[0], 100);

    // Ctrl-C during a watch ends it at once, with what was printed kept and status 0.
    int asked = 0;
    const Ran stopped = run({"meters", "--watch", "--interval", "1000"}, [&asked] { return ++asked > 2; });
    EXPECT_EQ(stopped.status, 0) << stopped.err;
    EXPECT_EQ(std::count(stopped.out.begin(), stopped.out.end(), '\n'), 1);
    EXPECT_EQ(stopped.out.rfind("in ", 0), 0u) << stopped.out;
    ASSERT_TRUE(host->act("asio-stop"));

    // A device pulled out during a watch ends it with the reason; nothing of it is read after.
    bool pulled = false;
    const Ran gone = run({"meters", "--watch", "--interval", "50", "--json"}, [this, &pulled] {
        if (!pulled) pulled = host->act("unplug");
        return false;
    });
    EXPECT_EQ(gone.status, 1);
    EXPECT_NE(gone.err.find("the device does not answer any more"), std::string::npos) << gone.err;
    EXPECT_GE(std::count(gone.out.begin(), gone.out.end(), '\n'), 2);  // the readings before it went, and the error
}

// ---- two devices: each number addresses its own ----

TEST(PellorctlDevices, EachNumberAddressesItsOwnDevice) {
    const uint64_t seed = machine::testing::Seed(1);
    pellor::PellorSystem system(pellor::SystemOptions{seed, false, {}, 2, true,
                                                      [](const std::string& text) { ADD_FAILURE() << "verifier: " << text; }});
    system.plug(0);
    system.plug(1);
    system.runFor(machine::Milliseconds(100));
    {
        win32::UserProcess process("pellorctl");
        win32::UserProcess::Scope scope(process);
        const auto run = [](std::vector<std::string> arguments) {
            std::ostringstream out, err;
            const int status = pellorctl::Run(arguments, Environment{out, err});
            return Ran{status, out.str(), err.str()};
        };
        const Ran listed = run({"list", "--json"});
        ASSERT_EQ(listed.status, 0) << listed.err;
        const json devices = listed.document()["devices"];
        ASSERT_EQ(devices.size(), 2u);
        EXPECT_EQ(devices[0]["device"], 1);
        EXPECT_EQ(devices[1]["device"], 2);
        EXPECT_TRUE(devices[1]["instance"].get<std::string>().ends_with("\\2")) << devices;

        ASSERT_EQ(run({"set", "--device", "2", "rate", "96000"}).status, 0);
        EXPECT_EQ(system.device(1).sampleRateHz(), 96000u);
        EXPECT_EQ(system.device(0).sampleRateHz(), 48000u);
        EXPECT_EQ(run({"get", "rate", "--device", "1"}).out, "rate         48000 Hz\n");
        EXPECT_NE(run({"status", "2"}).out.find("rate         96000 Hz"), std::string::npos);
        const Ran second = run({"set", "mode", "mic", "--device", "2"});
        EXPECT_EQ(second.status, 1);
        EXPECT_NE(second.err.find("HID function of the first device listed only"), std::string::npos) << second.err;
        EXPECT_NE(run({"status", "3"}).err.find("there is no device 3: devices 1 and 2 are plugged in"), std::string::npos);
    }
    if (::testing::Test::HasFailure()) std::printf("replay with PELLOR_SEED=%llu\n", static_cast<unsigned long long>(seed));
    system.unplug(1);
    system.unplug(0);
}

// The core maps its status block for one panel program at a time: while the panel holds it,
// meters are refused with the reason and status names them unavailable, then both work again.
TEST_F(Pellorctl, WhileThePanelHoldsTheStatusBlockTheMetersAreRefusedWithTheReason) {
    win32::UserProcess panelProcess("Pellorp3Pan");
    pellor::panel::PanelDeviceLink panel;
    {
        win32::UserProcess::Scope inPanel(panelProcess);
        panel.startDeviceLink([](void*, pellor::CoreDeviceSet*, int) {}, nullptr);
        ASSERT_TRUE(panel.statusAttached());
    }
    const Ran refused = run({"meters"});
    EXPECT_EQ(refused.status, 1);
    EXPECT_NE(refused.err.find("access denied (error 5); it keeps one for the panel, and another program holds it"), std::string::npos)
        << refused.err;
    const Ran status = run({"status", "--json"});
    EXPECT_EQ(status.status, 0) << status.err;
    EXPECT_TRUE(status.document()["meters"].is_null());
    EXPECT_EQ(status.document()["unavailable"].size(), 1u) << status.out;
    {
        win32::UserProcess::Scope inPanel(panelProcess);
        panel.stopDeviceLink();
    }
    EXPECT_EQ(run({"meters"}).status, 0);
}

// The panel's HID reader waits on the same function: a query's answer may go to it, and the
// tool asks again until one comes to its own reader.
TEST_F(Pellorctl, TheInputStageIsReadBesideThePanelsHidReader) {
    win32::UserProcess panelProcess("Pellorp3Pan");
    pellor::panel::HidInputState panelState;
    std::atomic<int> panelReports{0};
    std::unique_ptr<pellor::panel::CHidApp> hid;
    std::unique_ptr<pellor::panel::MyHIDThread> reader;
    {
        win32::UserProcess::Scope inPanel(panelProcess);
        hid = std::make_unique<pellor::panel::CHidApp>();
        ASSERT_TRUE(hid->find());
        reader = std::make_unique<pellor::panel::MyHIDThread>(*hid, panelState, [&panelReports] { ++panelReports; });
        ASSERT_TRUE(reader->start());
        host->scheduler().runFor(machine::Milliseconds(20));  // its read is pending first
        ASSERT_TRUE(reader->isRunning());
    }
    for (const char* mode : {"mic", "hiz"}) {
        const Ran set = run({"set", "mode", mode});
        EXPECT_EQ(set.status, 0) << set.err;
        EXPECT_EQ(run({"get", "mode"}).out, std::string("mode         ") + mode + "\n");
    }
    EXPECT_GT(panelReports.load(), 0);  // the panel took some of the answers
    {
        win32::UserProcess::Scope inPanel(panelProcess);
        reader.reset();
        hid.reset();
    }
}

// ---- machine requests ----

TEST_F(Pellorctl, UnplugAndPlugAreRequestsToTheMachine) {
    const Ran unplugged = run({"unplug", "--json"});
    ASSERT_EQ(unplugged.status, 0) << unplugged.err;
    EXPECT_EQ(unplugged.document()["reply"]["done"], "unplug");
    host->scheduler().runFor(machine::Milliseconds(50));
    EXPECT_EQ(run({"list"}).out, "no Pellor p3 is plugged in\n");
    const Ran status = run({"status"});
    EXPECT_EQ(status.status, 1);
    EXPECT_NE(status.err.find("no Pellor p3 is plugged in"), std::string::npos);
    EXPECT_EQ(run({"unplug", "2"}).status, 1);
    EXPECT_EQ(run({"unplug", "1"}).status, 1);  // unplugged already
    ASSERT_EQ(run({"plug"}).status, 0);
    host->scheduler().runFor(machine::Milliseconds(50));
    EXPECT_NE(run({"list"}).out.find("48000"), std::string::npos);
}

// ---- JSON documents against their schemas ----

const json kDevice = json::parse(R"({"type": "integer"})");

json Object(std::initializer_list<std::pair<const std::string, json>> properties) {
    json schema = {{"type", "object"}, {"additionalProperties", false}, {"properties", json::object()}, {"required", json::array()}};
    for (const auto& [key, type] : properties) {
        schema["properties"][key] = type;
        schema["required"].push_back(key);
    }
    return schema;
}
json Type(const json& names) { return {{"type", names}}; }
json ArrayOf(const json& items) { return {{"type", "array"}, {"items", items}}; }

TEST(WideStrings, BecomeUtf8WithUnpairedSurrogatesReplaced) {
    const struct Case {
        std::u16string wide;
        std::string utf8;
    } cases[] = {
        {u"Pellor p3", "Pellor p3"},
        {u"Caf\u00e9 \u20ac", "Caf\xc3\xa9 \xe2\x82\xac"},
        {u"\U0001F3B5", "\xf0\x9f\x8e\xb5"},
        {std::u16string{u'a', char16_t{0xD83C}, u'b'}, "a\xef\xbf\xbd" "b"},
        {std::u16string{char16_t{0xDFB5}}, "\xef\xbf\xbd"},
        {std::u16string{char16_t{0xD83C}}, "\xef\xbf\xbd"},  // a high surrogate at the end of the room
        {std::u16string{u'a', u'\0', u'b'}, "a"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Utf8OfWide(c.wide.data(), c.wide.size()), c.utf8) << ::testing::PrintToString(c.utf8);
}

TEST(JsonSchemaChecker, FindsAMissingKeyAWrongTypeAndAStrayKey) {
    const json schema = Object({{"rate", Type("integer")}, {"mute", Type("boolean")}, {"levels", ArrayOf(Type({"integer", "null"}))}});
    EXPECT_TRUE(testing::SchemaViolations(json::parse(R"({"rate":48000,"mute":false,"levels":[0,null]})"), schema).empty());
    EXPECT_EQ(testing::SchemaViolations(json::parse(R"({"rate":48000,"levels":[]})"), schema),
              std::vector<std::string>{": no key \"mute\""});
    EXPECT_EQ(testing::SchemaViolations(json::parse(R"({"rate":"48000","mute":false,"levels":[1.5]})"), schema),
              (std::vector<std::string>{"/levels/0: 1.5 is not of type [\"integer\",\"null\"]", "/rate: \"48000\" is not of type \"integer\""}));
    EXPECT_EQ(testing::SchemaViolations(json::parse(R"({"rate":1,"mute":true,"levels":[],"extra":1})"), schema),
              std::vector<std::string>{": unexpected key \"extra\""});
}

TEST_F(Pellorctl, EveryJsonDocumentMatchesItsSchema) {
    const json controls = Object({{"rate", Type("integer")},
                                  {"buffer", Type("integer")},
                                  {"usb-buffers", Type("integer")},
                                  {"out1", Type("integer")},
                                  {"out2", Type("integer")},
                                  {"out3", Type("integer")},
                                  {"out4", Type("integer")},
                                  {"mute", Type("boolean")},
                                  {"mode", Type("string")},
                                  {"phantom", Type("boolean")},
                                  {"loop", Type("string")}});
    json oneControl = Type("object");
    oneControl["properties"] = controls["properties"];
    oneControl["additionalProperties"] = false;
    const json levels = ArrayOf(Type("integer")), dbfs = ArrayOf(Type({"number", "null"}));
    const json meterFields = Object({{"inputs", levels}, {"outputs", levels}, {"inputsDbfs", dbfs}, {"outputsDbfs", dbfs}});
    json meters = meterFields;
    meters["properties"]["device"] = kDevice;
    meters["required"].push_back("device");
    meters["properties"]["asioHeartbeat"] = Type("integer");
    meters["required"].push_back("asioHeartbeat");
    const json routing = Object({{"device", kDevice},
                                 {"connections", ArrayOf(Object({{"source", Type("string")}, {"destination", Type("string")}}))},
                                 {"toggles", Object({{"muteWDM", Type("boolean")},
                                                     {"muteASIO", Type("boolean")},
                                                     {"mixVirtual12", Type("boolean")},
                                                     {"mixVirtual34", Type("boolean")}})}});
    json routingFile = routing;
    routingFile["properties"]["file"] = Type("string");
    routingFile["required"].push_back("file");
    json routingLoaded = routingFile;
    routingLoaded["properties"]["fixed"] = Type("boolean");
    routingLoaded["required"].push_back("fixed");
    const json error = Object({{"error", Type("string")}, {"status", Type("integer")}});

    TemporaryFolder folder;
    const std::string preset = (folder.path / "p.Pellorp3RouteMesh").string();
    ASSERT_TRUE(host->act("asio-start"));
    host->scheduler().runFor(machine::Milliseconds(100));
    const struct Case {
        std::vector<std::string> arguments;
        int status;
        json schema;
    } cases[] = {
        {{"list", "--json"}, 0,
         Object({{"devices", ArrayOf(Object({{"device", Type("integer")},
                                              {"instance", Type("string")},
                                              {"state", Type("string")},
                                              {"rate", Type("integer")},
                                              {"period", Type("integer")},
                                              {"usbBuffers", Type("integer")}}))}})},
        {{"info", "--json"}, 0,
         Object({{"device", kDevice},
                 {"instance", Type("string")},
                 {"vendorId", Type("integer")},
                 {"productId", Type("integer")},
                 {"manufacturer", Type({"string", "null"})},
                 {"product", Type({"string", "null"})},
                 {"serial", Type({"string", "null"})},
                 {"interfaces", ArrayOf(Object({{"class", Type("string")}, {"path", Type("string")}}))},
                 {"hid", Object({{"vendorId", Type("integer")},
                                 {"productId", Type("integer")},
                                 {"version", Type("integer")},
                                 {"inputReportBytes", Type("integer")},
                                 {"outputReportBytes", Type("integer")}})},
                 {"channels", Object({{"inputs", Type("integer")}, {"outputs", Type("integer")}})},
                 {"rates", ArrayOf(Type("integer"))},
                 {"periods", ArrayOf(Type("integer"))},
                 {"usbBuffers", Object({{"min", Type("integer")}, {"max", Type("integer")}})}})},
        {{"status", "--json"}, 0,
         Object({{"device", kDevice},
                 {"instance", Type("string")},
                 {"state", Type("string")},
                 {"rate", Type("integer")},
                 {"period", Type("integer")},
                 {"usbBuffers", Type("integer")},
                 {"outputs", ArrayOf(Type("integer"))},
                 {"mute", Type("boolean")},
                 {"input", Object({{"mode", Type("string")}, {"phantom", Type("boolean")}, {"loop", Type("string")}})},
                 {"routingConnections", Type("integer")},
                 {"asioHeartbeat", Type("integer")},
                 {"rateChangeRefused", Type("boolean")},
                 {"meters", meterFields},
                 {"unavailable", ArrayOf(Type("string"))}})},
        {{"get", "--json"}, 0, Object({{"device", kDevice}, {"controls", controls}})},
        {{"get", "out2", "--json"}, 0, Object({{"device", kDevice}, {"controls", oneControl}})},
        {{"set", "out2", "-3dB", "--json"}, 0, Object({{"device", kDevice}, {"controls", oneControl}})},
        {{"--json", "set", "mode", "mic"}, 0, Object({{"device", kDevice}, {"controls", oneControl}})},
        {{"routing", "set", "ASIOout1=WDMin2", "--json"}, 0, routing},
        {{"routing", "show", "--json"}, 0, routing},
        {{"routing", "save", preset, "--json"}, 0, routingFile},
        {{"routing", "reset", "--json"}, 0, routing},
        {{"routing", "load", preset, "--json"}, 0, routingLoaded},
        {{"meters", "--json"}, 0, meters},
        {{"unplug", "--json"}, 0,
         Object({{"request", Type("string")}, {"arguments", ArrayOf(Type("string"))}, {"reply", Type("object")}})},
        {{"status", "--json"}, 1, error},
        {{"set", "rate", "1", "--json"}, 2, error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("pellorctl " + ::testing::PrintToString(c.arguments));
        const Ran ran = run(c.arguments);
        EXPECT_EQ(ran.status, c.status) << ran.err;
        const json document = json::parse(ran.out, nullptr, false);
        ASSERT_FALSE(document.is_discarded()) << "not one JSON document:\n" << ran.out;
        for (const std::string& violation : testing::SchemaViolations(document, c.schema)) ADD_FAILURE() << violation << "\n" << ran.out;
    }
    // Watching prints one document per line, each a meters document with the time added.
    host->act("plug");
    host->scheduler().runFor(machine::Milliseconds(50));
    const Ran watched = run({"meters", "--watch", "--count", "2", "--interval", "20", "--json"});
    json watchedSchema = meters;
    watchedSchema["properties"]["elapsedMs"] = Type("integer");
    watchedSchema["required"].push_back("elapsedMs");
    std::istringstream lines(watched.out);
    int count = 0;
    for (std::string line; std::getline(lines, line); ++count)
        for (const std::string& violation : testing::SchemaViolations(json::parse(line), watchedSchema)) ADD_FAILURE() << violation;
    EXPECT_EQ(count, 2);
}

// ---- a program without write access ----

TEST_F(Pellorctl, AProgramWithoutWriteAccessIsRefusedBytheDevice) {
    ASSERT_EQ(run({"set", "out1", "-9dB"}).status, 0);
    {
        win32::UserProcess sandboxed("pellorctl", win32::Account{.lowIntegrity = true});
        win32::UserProcess::Scope in_sandbox(sandboxed);
        std::ostringstream out, err;
        const int status = pellorctl::Run({"set", "out1", "-3dB"}, Environment{out, err, requests.get(), {}});
        EXPECT_EQ(status, 1);
        EXPECT_NE(err.str().find("the core's device refused to open for reading and writing: access denied (error 5)"), std::string::npos)
            << err.str();
    }
    EXPECT_EQ(device().outputLevels().volumeDb(1), -9);
    EXPECT_EQ(run({"get", "out1"}).out, "out1         -9 dB\n");
}

}  // namespace
}  // namespace pellorctl
