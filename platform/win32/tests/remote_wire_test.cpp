// What a program sends the machine is decoded without trust: every malformed or oversized
// message ends the sender's process and nothing else, and the serializer refuses any record
// that is not whole.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstring>

#include "platform/win32/remote_protocol.h"
#include "platform/win32/remote_services.h"
#include "platform/win32/remote_wire.h"
#include "platform/win32/tests/remote_test_fixture.h"

namespace win32::remote::testing {
namespace {

// A program speaking the protocol by hand from the test's own process.
struct RawProgram {
    int process = -1;  // the process connection
    int thread = -1;   // one thread's connection
    uint64_t cookie = 0;

    RawProgram(const std::string& socket_path, const std::string& name) {
        process = ConnectToMachine(socket_path);
        Attach::Request attach{kProtocolVersion, name, kInteractiveUserSid, false, false, 0, 0};
        Frame reply;
        Attach::Reply answer{};
        if (!SendFrame(process, {kKindOf<Attach>, 0, Encode(attach), -1}) || ReceiveFrame(process, &reply, false) != Received::Frame ||
            !Decode(reply.body, &answer) || answer.status != 0)
            return;
        cookie = answer.cookie;
        thread = ConnectToMachine(socket_path);
        ThreadHello::Reply hello{};
        if (!SendFrame(thread, {kKindOf<ThreadHello>, 0, Encode(ThreadHello::Request{cookie}), -1}) ||
            ReceiveFrame(thread, &reply, false) != Received::Frame || !Decode(reply.body, &hello) || hello.status != 0)
            thread = -1;
    }
    ~RawProgram() {
        if (thread >= 0) ::close(thread);
        if (process >= 0) ::close(process);
    }
    // Whether the machine hung up the process connection within a second.
    bool ended() const {
        timeval limit{1, 0};
        ::setsockopt(process, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
        Frame frame;
        return ReceiveFrame(process, &frame, true) == Received::HungUp;
    }
    // One well-formed call on the thread's connection: a new event, closed again.
    bool healthy() const {
        Frame reply;
        HandleReply event{};
        if (!SendFrame(thread, {kKindOf<NewEvent>, 0, Encode(NewEvent::Request{false, false}), -1}) ||
            ReceiveFrame(thread, &reply, false) != Received::Frame || !Decode(reply.body, &event) || event.status != 0)
            return false;
        StatusReply closed{};
        return SendFrame(thread, {kKindOf<Close>, 0, Encode(HandleRequest{event.handle}), -1}) &&
               ReceiveFrame(thread, &reply, false) == Received::Frame && Decode(reply.body, &closed) && closed.status == 0;
    }
};

void SendRaw(int socket, FrameHeader header, const std::string& body) {
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    bytes += body;
    ASSERT_EQ(::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
}

uint32_t Size(const std::string& body) { return static_cast<uint32_t>(body.size()); }

TEST(RemoteWire, TheSerializerRefusesEveryRecordThatIsNotWhole) {
    Open::Request open{"\\\\?\\device", 0xC0000000, 3};
    std::string body = Encode(open);
    Open::Request back{};
    ASSERT_TRUE(Decode(body, &back));
    EXPECT_EQ(back.path, open.path);
    EXPECT_EQ(back.access, open.access);
    for (size_t cut = 0; cut < body.size(); ++cut) EXPECT_FALSE(Decode(body.substr(0, cut), &back)) << "cut at " << cut;
    EXPECT_FALSE(Decode(body + '\0', &back)) << "trailing byte";
    std::string bad_bool = Encode(NewEvent::Request{true, false});
    bad_bool[0] = 2;
    NewEvent::Request event{};
    EXPECT_FALSE(Decode(bad_bool, &event));
    Wait::Request wait{};
    std::string huge_count = Encode(Wait::Request{{1, 2}, false, 0, false});
    uint32_t count = 0xFFFFFFFF;
    std::memcpy(huge_count.data(), &count, sizeof count);
    EXPECT_FALSE(Decode(huge_count, &wait)) << "a count beyond the body";
}

class RemoteWireMachine : public ::testing::Test {
protected:
    RemoteMachine machine_;
};

TEST_F(RemoteWireMachine, AMalformedMessageEndsOnlyThatProcess) {
    RawProgram bystander(machine_.socketPath(), "bystander");
    ASSERT_TRUE(bystander.healthy());

    std::string open = Encode(Open::Request{"\\\\.\\pipe\\x", 0, 0});
    std::string long_string = open;
    uint32_t claimed = 1000;
    std::memcpy(long_string.data(), &claimed, sizeof claimed);
    std::string device_control = Encode(DeviceControl::Request{4, 0x222000, true, 0, {}, false, kMaxBufferBytes + 1});
    std::string transfer = Encode(remote::Transfer::Request{4, true, 8, "short", true, 0, 0, false});
    struct Case {
        const char* what;
        bool onProcessConnection;
        FrameHeader header;
        std::string body;
        bool passFile = false;
    };
    const Case cases[] = {
        {"oversized frame", false, {kMaxFrameBytes + 1, kKindOf<Close>, 0, 0}, ""},
        {"flags set", false, {8, kKindOf<Close>, 1, 0}, Encode(HandleRequest{4})},
        {"unknown kind", false, {0, 9999, 0, 0}, ""},
        {"a handshake on a thread's connection", false, {Size(open), kKindOf<Attach>, 0, 0}, open},
        {"the machine's message sent to it", false, {0, kKindOf<Ended>, 0, 0}, ""},
        {"truncated record", false, {Size(open) - 3, kKindOf<Open>, 0, 0}, open.substr(0, open.size() - 3)},
        {"trailing bytes", false, {9, kKindOf<Close>, 0, 0}, Encode(HandleRequest{4}) + 'x'},
        {"string longer than the body", false, {Size(long_string), kKindOf<Open>, 0, 0}, long_string},
        {"device control beyond the buffer limit", false, {Size(device_control), kKindOf<DeviceControl>, 0, 0}, device_control},
        {"write with fewer bytes than it says", false, {Size(transfer), kKindOf<remote::Transfer>, 0, 0}, transfer},
        {"a descriptor passed", false, {8, kKindOf<Close>, 0, 0}, Encode(HandleRequest{4}), true},
        {"an end acknowledged that never came", true, {8, kKindOf<EndApplied>, 0, 0}, Encode(U64Request{0x1000})},
        {"a call on the process connection", true, {8, kKindOf<Close>, 0, 0}, Encode(HandleRequest{4})},
    };
    for (const Case& c : cases) {
        RawProgram program(machine_.socketPath(), c.what);
        ASSERT_GE(program.thread, 0) << c.what;
        ASSERT_TRUE(machine_.waitForProcesses(2)) << c.what;
        int socket = c.onProcessConnection ? program.process : program.thread;
        if (c.passFile) {
            Frame frame{c.header.kind, 0, c.body, STDIN_FILENO};
            ASSERT_TRUE(SendFrame(socket, frame));
        } else {
            SendRaw(socket, c.header, c.body);
        }
        EXPECT_TRUE(program.ended()) << c.what;
        EXPECT_TRUE(machine_.waitForProcesses(1)) << c.what;
        EXPECT_TRUE(bystander.healthy()) << "after " << c.what;
    }
}

TEST_F(RemoteWireMachine, AConnectionThatNamesNoProcessOfItsOwnIsRefused) {
    RawProgram program(machine_.socketPath(), "owner");
    ASSERT_GE(program.thread, 0);
    for (uint64_t cookie : {program.cookie + 1, uint64_t{0}}) {
        int socket = ConnectToMachine(machine_.socketPath());
        ASSERT_TRUE(SendFrame(socket, {kKindOf<ThreadHello>, 0, Encode(ThreadHello::Request{cookie}), -1}));
        Frame reply;
        ThreadHello::Reply hello{};
        ASSERT_EQ(ReceiveFrame(socket, &reply, false), Received::Frame);
        ASSERT_TRUE(Decode(reply.body, &hello));
        EXPECT_NE(hello.status, 0);
        ::close(socket);
    }
    // The right cookie from another Linux process is refused too.
    uint64_t cookie = program.cookie;
    int status = machine_.run("ForeignThreadHello", {std::to_string(cookie)});
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(program.healthy());
}

}  // namespace
}  // namespace win32::remote::testing
