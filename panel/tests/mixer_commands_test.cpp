// The device side of the menu commands against the machine: what each does to the core's mixer
// state, to the device, and which pipe commands a running ASIO host would receive.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "panel/link/mixer_commands.h"
#include "panel/link/pipe_command.h"
#include "panel/tests/panel_machine_fixture.h"

namespace pellor::panel {
namespace {

// Runs the menu commands through a started device link and checks three places: the mixer state
// read back from the core, the simulated device, and the pipe texts. In the fixture those texts go
// to a vector instead of a pipe, so their order and content can be compared exactly; the pipe
// itself is exercised with a server thread. Changes need settle() before the simulated device is
// examined, and the link is started before a test body and stopped after it.
class MenuCommands : public testing::PanelMachineTest {
protected:
    MenuCommands() { link.startDeviceLink(nullptr, nullptr); }
    ~MenuCommands() override { link.stopDeviceLink(); }

    MixerState state() {
        MixerState s{};
        EXPECT_TRUE(link.readWholeState(s));
        return s;
    }

    // The commands keep using the link and the vector, so both are declared before them and
    // destroyed after them.
    PanelDeviceLink link;
    std::vector<std::string> piped;
    MixerCommands commands{link, [this](std::string_view text) { piped.emplace_back(text); }};
};

TEST_F(MenuCommands, SampleRateChangesTheDeviceAndTellsTheHostTheRateReadBack) {
    EXPECT_EQ(commands.changeSampleRate(96000), 96000u);
    settle();
    EXPECT_EQ(state().sampleRate, 96000u);
    EXPECT_EQ(host->device().sampleRateHz(), 96000u);

    // The text carries the rate read back, not the one asked for: a request for 50000 is piped as
    // sr48000.
    EXPECT_EQ(commands.changeSampleRate(50000), 48000u);  // the core takes its default instead
    EXPECT_EQ(piped, (std::vector<std::string>{"sr96000", "sr48000"}));
}

TEST_F(MenuCommands, BufferSizeChangesUnlessAStreamRunsAndTheHostIsAlwaysTold) {
    // The result is true when the change was refused, so false here means that 512 was set.
    EXPECT_FALSE(commands.requestBufferSizeAndNotify(512));
    EXPECT_EQ(link.currentDevices()->getBufferSize(), 512u);
    EXPECT_FALSE(commands.requestBufferSizeAndNotify(512));  // already set: no refusal

    ASSERT_TRUE(host->act("asio-start"));  // a stream runs
    settle(machine::Milliseconds(50));
    // The running stream makes the core keep 512, yet the host is still sent the requested size as
    // lc1024.
    EXPECT_TRUE(commands.requestBufferSizeAndNotify(1024));
    EXPECT_EQ(link.currentDevices()->getBufferSize(), 512u);
    EXPECT_FALSE(commands.requestBufferSizeAndNotify(512));  // the current size is no refusal
    host->act("asio-stop");
    EXPECT_EQ(piped, (std::vector<std::string>{"lc512", "lc512", "lc1024", "lc512"}));
}

TEST_F(MenuCommands, UsbBufferCountIsWrittenToTheMixerState) {
    EXPECT_TRUE(commands.setUsbBufferCount(7));
    EXPECT_EQ(state().usbBufferCount, 7u);
}

TEST_F(MenuCommands, FactoryDefaultsRestoreTheDeviceAndLeaveTheRoutingTable) {
    // Each value set here differs from what the reset should leave, so a field it skipped would
    // show up below.
    MixerState changed = state();
    changed.outputAttenuation[0] = 9;
    changed.outputAttenuation[1] = 21;
    changed.outputMute[0] = 1;
    changed.mirrorPair2 = changed.mirrorPair3 = 1;
    changed.reserved44[0] = 5;
    changed.inputLoop = 0;
    changed.usbBufferCount = 6;
    changed.routes[3][0] = {1, 0, 2, 0, 0, 0, 0};
    changed.routes[2][0].captureRouted = 1;
    link.currentDevices()->setMixerState(changed);
    commands.changeSampleRate(96000);
    commands.requestBufferSizeAndNotify(1024);
    // Drops the texts of the two preparing commands, so that only those of the reset remain.
    piped.clear();

    EXPECT_FALSE(commands.factoryResetDevice(true));
    settle();

    const MixerState after = state();
    EXPECT_EQ(after.sampleRate, 48000u);
    EXPECT_EQ(link.currentDevices()->getBufferSize(), 256u);
    EXPECT_EQ(after.usbBufferCount, 4u);
    EXPECT_EQ(after.outputAttenuation[0], 0u);
    EXPECT_EQ(after.outputAttenuation[1], 0u);
    EXPECT_EQ(after.outputMute[0], 0u);
    EXPECT_EQ(after.mirrorPair2, 0u);
    EXPECT_EQ(after.mirrorPair3, 0u);
    EXPECT_EQ(after.reserved44[0], 0u);
    EXPECT_EQ(after.inputLoop, 1u);
    EXPECT_EQ(after.routes[3][0].playbackRouted, 1u);  // routing is not a factory setting here
    // The reset also takes the rate from 96000 back to 48000, but only the buffer size is piped.
    EXPECT_EQ(piped, (std::vector<std::string>{"lc256"}));
    // What the device plays: full level, not muted.
    EXPECT_FALSE(host->device().outputLevels().muted());
    EXPECT_EQ(host->device().outputLevels().volumeDb(1), 0);
    EXPECT_EQ(host->device().outputLevels().volumeDb(2), 0);
}

TEST_F(MenuCommands, AttenuationAndMuteReachTheDevicesOutputs) {
    EXPECT_TRUE(link.setAttenuation(0, 45));
    EXPECT_TRUE(link.setAttenuation(1, 12));
    EXPECT_TRUE(link.setOutputMute(true));
    settle();
    // Attenuation is a positive number of decibels and the device reports it as negative volume;
    // index 0 of the link is channel 1 of the device.
    EXPECT_EQ(host->device().outputLevels().volumeDb(1), -45);
    EXPECT_EQ(host->device().outputLevels().volumeDb(2), -12);
    EXPECT_TRUE(host->device().outputLevels().muted());
}

TEST_F(MenuCommands, ClearingTheRoutingEmptiesTheTableAndTheMirrors) {
    MixerState routed = state();
    routed.mirrorPair2 = 1;
    routed.routes[2][3] = {1, 1, 0, 0, 3, 1, 0};
    link.currentDevices()->setMixerState(routed);
    commands.clearRouting();
    const MixerState after = state();
    EXPECT_EQ(after.mirrorPair2, 0u);
    // Comparing the bytes of the whole table with a zeroed one also catches entries other than the
    // one set above.
    EXPECT_EQ(0, std::memcmp(after.routes, MixerState{}.routes, sizeof after.routes));
}

TEST(PipeCommand, RecordIsTheTextThenZeros) {
    // The last text has 32 characters and the record 20 bytes, so 19 characters are kept and the
    // final byte stays zero.
    for (const std::string& text : {std::string("lc256"), std::string("sr176400"), "sr" + std::string(30, '9')}) {
        const auto record = MakePipeCommand(text);
        const size_t kept = std::min<size_t>(text.size(), kPipeCommandBytes - 1);
        EXPECT_EQ(std::string(record.data(), kept), text.substr(0, kept));
        for (size_t i = kept; i < kPipeCommandBytes; ++i) EXPECT_EQ(record[i], 0) << text << " byte " << i;
    }
}

// A stand-in for the ASIO driver's pipe server: takes `expected` records, one connection each.
struct PipeServer {
    // Must match the number of commands the test sends, because the thread waits for that many
    // connections before it ends.
    int expected = 0;
    std::vector<std::string> records;  // the 20 bytes of each
    // Has the signature CreateThread needs; the server is passed as a plain pointer and must
    // outlive the thread.
    static DWORD Run(LPVOID self) {
        auto& server = *static_cast<PipeServer*>(self);
        HANDLE pipe = CreateNamedPipe(kPipeName, PIPE_ACCESS_DUPLEX, PIPE_TYPE_BYTE | PIPE_WAIT, 1, 20, 20, 120000, nullptr);
        if (pipe == INVALID_HANDLE_VALUE) return 1;
        for (int i = 0; i < server.expected; ++i) {
            ConnectNamedPipe(pipe, nullptr);
            char record[kPipeCommandBytes] = {};
            DWORD got = 0;
            // Stores as many bytes as were read, so a record that arrived short would not equal
            // the padded one expected.
            if (ReadFile(pipe, record, sizeof record, &got, nullptr)) server.records.emplace_back(record, got);
            // The pipe has a single instance, so it must be disconnected before the next command
            // can connect to it.
            DisconnectNamedPipe(pipe);
        }
        CloseHandle(pipe);
        return 0;
    }
};

// The host reads one client at a time: a command sent while another client holds the pipe waits
// for it instead of being lost.
TEST_F(MenuCommands, ACommandWaitsForThePipeWhileAnotherClientHoldsIt) {
    PipeServer server{2, {}};
    HANDLE thread = CreateThread(nullptr, 0, &PipeServer::Run, &server, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    settle();
    HANDLE other = CreateFile(kPipeName, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(other, INVALID_HANDLE_VALUE);
    struct Sending {
        bool sent = false;
        static DWORD Run(LPVOID self) {
            static_cast<Sending*>(self)->sent = sendPipeCommand("sr96000");
            return 0;
        }
    } sending;
    HANDLE sender = CreateThread(nullptr, 0, &Sending::Run, &sending, 0, nullptr);
    ASSERT_NE(sender, nullptr);
    settle(machine::Milliseconds(50));  // the sender finds the pipe busy meanwhile
    const auto first = MakePipeCommand("lc512");
    DWORD written = 0;
    EXPECT_TRUE(WriteFile(other, first.data(), static_cast<DWORD>(first.size()), &written, nullptr));
    CloseHandle(other);
    EXPECT_EQ(WaitForSingleObject(sender, 5000), WAIT_OBJECT_0);
    EXPECT_EQ(WaitForSingleObject(thread, 5000), WAIT_OBJECT_0);
    CloseHandle(sender);
    CloseHandle(thread);
    EXPECT_TRUE(sending.sent);
    const auto second = MakePipeCommand("sr96000");
    EXPECT_EQ(server.records, (std::vector<std::string>{std::string(first.data(), first.size()), std::string(second.data(), second.size())}));
}

TEST_F(MenuCommands, TheRunningHostReceivesOneRecordPerCommand) {
    PipeServer server{2, {}};
    HANDLE thread = CreateThread(nullptr, 0, &PipeServer::Run, &server, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    // Gives the thread time to create the pipe first, since a command sent while nobody serves it
    // is dropped.
    settle();
    MixerCommands piping(link);  // the real pipe
    piping.changeSampleRate(96000);
    piping.requestBufferSizeAndNotify(512);
    // The thread fills the records without a lock, so they are compared only after waiting for it
    // to end.
    EXPECT_EQ(WaitForSingleObject(thread, 5000), WAIT_OBJECT_0);
    CloseHandle(thread);
    // Builds the full record, trailing zeros included, because the server keeps those bytes too.
    const auto record = [](const char* text) {
        const auto bytes = MakePipeCommand(text);
        return std::string(bytes.data(), bytes.size());
    };
    EXPECT_EQ(server.records, (std::vector<std::string>{record("sr96000"), record("lc512")}));
}

// A command sent while no host serves the pipe is dropped, neither blocking the panel nor held
// back for the next host: the host that starts listening afterwards receives only what is sent
// to it, and it does receive that, so sending that does nothing fails here.
TEST_F(MenuCommands, PipeCommandsWithoutAnAsioHostAreDropped) {
    sendPipeCommand("sr44100");  // nobody serves the pipe
    EXPECT_EQ(link.getSampleRate(), 48000);

    PipeServer server{1, {}};
    HANDLE thread = CreateThread(nullptr, 0, &PipeServer::Run, &server, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    settle();
    sendPipeCommand("sr96000");
    EXPECT_EQ(WaitForSingleObject(thread, 5000), WAIT_OBJECT_0);
    CloseHandle(thread);
    const auto sent = MakePipeCommand("sr96000");
    EXPECT_EQ(server.records, (std::vector<std::string>{std::string(sent.data(), sent.size())}));
}

// Without a device the rate reads back as 0 and is piped as sr0, while the buffer size is piped as
// requested. No stream can refuse it, so the result is false. Clearing the routing pipes nothing,
// which leaves three texts.
TEST(MenuCommandsWithoutDevice, ChangeOnlyThePanelSideAndTellTheHost) {
    PanelDeviceLink link;  // never started: no device set
    std::vector<std::string> piped;
    MixerCommands commands(link, [&](std::string_view text) { piped.emplace_back(text); });
    EXPECT_EQ(commands.changeSampleRate(44100), 0u);
    EXPECT_FALSE(commands.requestBufferSizeAndNotify(1024));
    EXPECT_FALSE(commands.factoryResetDevice(true));
    commands.clearRouting();
    const auto ticks = commands.readTicks();
    EXPECT_EQ(ticks.sampleRate, 0u);
    EXPECT_EQ(ticks.bufferFrames, 0u);
    // -1 stands for no loop choice, as 0 is a valid one.
    EXPECT_EQ(ticks.inputLoop, -1);
    EXPECT_EQ(piped, (std::vector<std::string>{"sr0", "lc1024", "lc256"}));
}

}  // namespace
}  // namespace pellor::panel
