#include <array>
#include <vector>

#include "USBCoreDrv/tests/core_fixture.h"

namespace core {
namespace {

using namespace pellor;

constexpr uint8_t kFill = 0x5A;

struct Field {
    size_t offset;
    uint32_t value;
};

struct CommandCase {
    uint32_t group;
    uint32_t command;
    std::vector<Field> setup;   // written before the call, over the fill pattern
    NTSTATUS status;
    std::vector<Field> writes;  // what the reply must carry; every other byte stays
};

ControlMessage Prepared(const CommandCase& c) {
    ControlMessage m;
    std::memset(m.bytes, kFill, sizeof m.bytes);
    m.setU32(msg::kGroup, c.group);
    m.setU32(msg::kCommand, c.command);
    for (const Field& f : c.setup) m.setU32(f.offset, f.value);
    return m;
}

using DispatchTest = CoreFixture;

TEST_F(DispatchTest, EveryCommandAnswersAsTabledAndTouchesNothingElse) {
    const Field zero_handle_lo{0x10, 0}, zero_handle_hi{0x14, 0};
    const CommandCase cases[] = {
        {GROUP_GENERAL, 1, {{0x0C, 255}, {0x10, 255}}, STATUS_SUCCESS, {{0x0C, 1}, {0x10, 1}}},
        {GROUP_GENERAL, 7, {{0x0C, 255}, {0x10, 255}}, STATUS_SUCCESS, {{0x0C, 1}, {0x10, 1}}},
        {GROUP_GENERAL, 6, {}, STATUS_SUCCESS, {{0x2C, 4}, {0x30, 4}}},
        {GROUP_GENERAL, 11, {}, STATUS_SUCCESS, {{0x40, 0}}},
        {GROUP_GENERAL, 14, {}, STATUS_SUCCESS, {{0x20, 1}}},
        {GROUP_GENERAL, 4, {}, STATUS_SUCCESS, {}},
        {GROUP_GENERAL, 5, {}, STATUS_SUCCESS, {}},
        {GROUP_GENERAL, 8, {}, STATUS_SUCCESS, {}},
        {GROUP_GENERAL, 10, {}, STATUS_SUCCESS, {}},
        {GROUP_GENERAL, 12, {}, STATUS_SUCCESS, {}},
        {GROUP_GENERAL, 13, {}, STATUS_SUCCESS, {}},
        {GROUP_GENERAL, 2, {{0x0C, 255}}, STATUS_INVALID_PARAMETER, {}},
        {GROUP_GENERAL, 3, {}, STATUS_INVALID_PARAMETER, {}},
        {GROUP_GENERAL, 9, {}, STATUS_INVALID_PARAMETER, {}},
        {GROUP_GENERAL, 0, {}, STATUS_INVALID_PARAMETER, {}},
        {GROUP_GENERAL, 15, {}, STATUS_INVALID_PARAMETER, {}},

        {GROUP_ASIO, 1, {zero_handle_lo, zero_handle_hi}, STATUS_SUCCESS, {}},
        {GROUP_ASIO, 2, {{0x1C, 44099}}, STATUS_INVALID_PARAMETER, {}},
        {GROUP_ASIO, 2, {{0x1C, 0x0100BB80}}, STATUS_INVALID_PARAMETER, {}},
        {GROUP_ASIO, 4, {{0x3C, 0}, {0x40, 1}}, STATUS_SUCCESS, {{0x40, 0}}},
        {GROUP_ASIO, 5, {{0x44, 0}}, STATUS_SUCCESS, {{0x48, 0}, {0x4C, 0}}},
        {GROUP_ASIO, 5, {{0x44, 4096}, {0x68, 0}, {0x6C, 0}}, STATUS_INVALID_PARAMETER, {}},
        {GROUP_ASIO, 7, {{0x58, 0}, {0x5C, 0}, {0x40, 0}}, STATUS_SUCCESS, {{0x40, 0}}},
        {GROUP_ASIO, 8, {{0x40, 0}}, STATUS_SUCCESS, {}},
        {GROUP_ASIO, 9, {}, STATUS_SUCCESS, {{0x40, 0}}},
        {GROUP_ASIO, 11, {}, STATUS_SUCCESS, {{0x40, 0}}},
        {GROUP_ASIO, 14, {{0x0C, 0}}, STATUS_SUCCESS, {}},
        {GROUP_ASIO, 15, {{0x20, 1}, {0x24, 5}, {0x30, 0}, {0x34, 0}}, STATUS_SUCCESS, {}},
        {GROUP_ASIO, 15, {{0x20, 2}, {0x24, 0}, {0x30, 0}, {0x34, 0}}, STATUS_INVALID_PARAMETER, {}},
        {GROUP_ASIO, 15, {{0x20, 0}, {0x24, 6}, {0x30, 0}, {0x34, 0}}, STATUS_INVALID_PARAMETER, {}},
        {GROUP_ASIO, 3, {}, STATUS_SUCCESS, {}},
        {GROUP_ASIO, 10, {}, STATUS_SUCCESS, {}},
        {GROUP_ASIO, 6, {}, STATUS_INVALID_PARAMETER, {}},
        {GROUP_ASIO, 12, {}, STATUS_INVALID_PARAMETER, {}},
        {GROUP_ASIO, 13, {}, STATUS_INVALID_PARAMETER, {}},
        {GROUP_ASIO, 16, {}, STATUS_INVALID_PARAMETER, {}},

        {GROUP_MIXER, 3, {{0x0C, 0}}, STATUS_SUCCESS, {}},
        {GROUP_MIXER, 4, {{0x28, 16}, {0x2C, 0}}, STATUS_INVALID_PARAMETER, {}},
        {GROUP_MIXER, 5, {}, STATUS_SUCCESS, {{0x28, 256}}},
        {GROUP_MIXER, 7, {{0x50, 0}, {0x54, 0}}, STATUS_SUCCESS, {}},
        {GROUP_MIXER, 10, {{0x30, 0}, {0x34, 0}}, STATUS_SUCCESS, {{0x58, 0}}},
        {GROUP_MIXER, 16, {{0x50, 0}, {0x54, 0}}, STATUS_SUCCESS, {}},
        {GROUP_MIXER, 21, {}, STATUS_SUCCESS, {}},
        {GROUP_MIXER, 6, {}, STATUS_SUCCESS, {}},
        {GROUP_MIXER, 8, {}, STATUS_SUCCESS, {}},
        {GROUP_MIXER, 17, {}, STATUS_SUCCESS, {}},
        {GROUP_MIXER, 20, {}, STATUS_SUCCESS, {}},
        {GROUP_MIXER, 11, {}, STATUS_INVALID_PARAMETER, {}},
        {GROUP_MIXER, 15, {}, STATUS_INVALID_PARAMETER, {}},
        {GROUP_MIXER, 22, {}, STATUS_INVALID_PARAMETER, {}},

        {0, 1, {}, STATUS_INVALID_PARAMETER, {}},
        {4, 1, {}, STATUS_INVALID_PARAMETER, {}},
        {0xFFFFFFFF, 1, {}, STATUS_INVALID_PARAMETER, {}},
    };
    for (const CommandCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "group " << c.group << " command " << c.command);
        ControlMessage m = Prepared(c);
        ControlMessage expected = m;
        for (const Field& f : c.writes) expected.setU32(f.offset, f.value);
        Reply reply = send(m);
        EXPECT_EQ(reply.status, c.status);
        EXPECT_EQ(reply.information, NT_SUCCESS(c.status) ? 128u : 0u);
        EXPECT_EQ(0, std::memcmp(m.bytes, expected.bytes, sizeof m.bytes));
    }
    EXPECT_EQ(ext->removeLock.count, 1);
}

TEST_F(DispatchTest, RequestsThatFailBeforeDispatchCarryNoInformation) {
    struct Case {
        const char* what;
        ULONG code, input, output;
        NTSTATUS status;
    };
    const Case cases[] = {
        {"the endpoint driver's code", IOCTL_ENDPOINT_MESSAGE, 128, 128, STATUS_INVALID_DEVICE_REQUEST},
        {"another code", 0x2A3BBC, 128, 128, STATUS_INVALID_DEVICE_REQUEST},
        {"short input", IOCTL_CORE_MESSAGE, 64, 128, STATUS_INVALID_PARAMETER},
        {"short output", IOCTL_CORE_MESSAGE, 128, 127, STATUS_INVALID_PARAMETER},
    };
    for (const Case& c : cases) {
        ControlMessage m = ControlMessage::make(GROUP_GENERAL, GEN_IDENTIFY);
        Reply reply = send(m, c.input, c.output, c.code);
        EXPECT_EQ(reply.status, c.status) << c.what;
        EXPECT_EQ(reply.information, 0u) << c.what;
        EXPECT_EQ(m.u32(msg::kIdentifyA), 0u) << c.what;
    }

    // A 64-byte buffer: nothing beyond it is read or written.
    struct {
        uint8_t block[64];
        uint8_t guard[64];
    } user;
    std::memset(&user, 0xC3, sizeof user);
    auto address = reinterpret_cast<uint64_t>(&user);
    ULONG_PTR information = 1;
    nt::ProcessScope in_app(app);
    EXPECT_EQ(nt::DeviceIoControl(handle, IOCTL_CORE_MESSAGE, address, 64, address, 64, &information),
              STATUS_INVALID_PARAMETER);
    EXPECT_EQ(information, 0u);
    for (uint8_t b : user.guard) ASSERT_EQ(b, 0xC3);
}

// A caller's output buffer larger than a message: the reply is the 128 bytes written, and the
// I/O manager copies back only those, so nothing of its own buffer beyond them reaches the caller.
TEST_F(DispatchTest, AReplyCarriesExactlyTheMessageWhateverTheOutputBufferLength) {
    struct {
        ControlMessage message;
        uint8_t guard[384];
    } user;
    for (ULONG output : {128u, 129u, 512u}) {
        SCOPED_TRACE(output);
        user.message = ControlMessage::make(GROUP_GENERAL, GEN_IDENTIFY);
        std::memset(user.guard, 0xC3, sizeof user.guard);
        Reply reply = send(user.message, 128, output);
        EXPECT_EQ(reply.status, STATUS_SUCCESS);
        EXPECT_EQ(reply.information, 128u);
        EXPECT_EQ(user.message.u32(msg::kIdentifyA), 1u);
        for (uint8_t b : user.guard) ASSERT_EQ(b, 0xC3);
    }
}

TEST_F(DispatchTest, PlugAndPlayStateGatesWhichCommandsPass) {
    struct Case {
        ULONG state;
        uint32_t group, command;
        NTSTATUS status;
    };
    const Case cases[] = {
        {PNP_NOT_STARTED, GROUP_GENERAL, GEN_IDENTIFY, STATUS_SUCCESS},
        {PNP_STOP_PENDING, GROUP_GENERAL, GEN_IDENTIFY, STATUS_INVALID_DEVICE_REQUEST},
        {PNP_REMOVE_PENDING, GROUP_GENERAL, GEN_IDENTIFY, STATUS_INVALID_DEVICE_REQUEST},
        {PNP_REMOVED, GROUP_GENERAL, GEN_IDENTIFY, STATUS_INVALID_DEVICE_REQUEST},
        {PNP_REMOVED, GROUP_MIXER, MIXER_MAP_STATUS, STATUS_INVALID_DEVICE_REQUEST},
        {PNP_SURPRISE_REMOVED, GROUP_GENERAL, GEN_IDENTIFY, STATUS_INVALID_DEVICE_REQUEST},
        {PNP_SURPRISE_REMOVED, GROUP_MIXER, MIXER_GET_BUFFER_SIZE, STATUS_INVALID_DEVICE_REQUEST},
        {PNP_SURPRISE_REMOVED, GROUP_MIXER, MIXER_MAP_STATUS, STATUS_SUCCESS},
        {PNP_SURPRISE_REMOVED, GROUP_ASIO, ASIO_ALLOCATE_SHARED, STATUS_SUCCESS},
        {PNP_SURPRISE_REMOVED, GROUP_ASIO, ASIO_SET_CHANNEL_RING, STATUS_SUCCESS},
        {PNP_SURPRISE_REMOVED, GROUP_ASIO, ASIO_MAP_STATUS, STATUS_INVALID_DEVICE_REQUEST},
    };
    for (const Case& c : cases) {
        ext->pnpState = c.state;
        ControlMessage m = ControlMessage::make(c.group, c.command);  // zeroes: unmap, free, detach
        Reply reply = send(m);
        EXPECT_EQ(reply.status, c.status) << "state " << c.state << " group " << c.group << " command " << c.command;
        EXPECT_EQ(reply.information, NT_SUCCESS(c.status) ? 128u : 0u);
    }
    ext->pnpState = PNP_STARTED;
}

TEST_F(DispatchTest, WithoutACoreObjectEveryMessageIsInvalidAndNotCopiedBack) {
    DestroyCoreObject(ext->core);
    ext->core = nullptr;
    ext->pnpState = PNP_NOT_STARTED;
    ControlMessage m = ControlMessage::make(GROUP_GENERAL, GEN_IDENTIFY);
    Reply reply = send(m);
    EXPECT_EQ(reply.status, STATUS_INVALID_PARAMETER);
    EXPECT_EQ(reply.information, 0u);  // the I/O manager reports nothing for a failed request
    EXPECT_EQ(m.u32(msg::kIdentifyA), 0u);
}

TEST_F(DispatchTest, RequestsAfterRemovalBeganGetDeletePending) {
    ext->removeLock.removing = 1;
    ControlMessage m = ControlMessage::make(GROUP_GENERAL, GEN_IDENTIFY);
    Reply reply = send(m);
    EXPECT_EQ(reply.status, STATUS_DELETE_PENDING);
    EXPECT_EQ(reply.information, 0u);
    EXPECT_EQ(ext->removeLock.count, 1);
    ext->removeLock.removing = 0;
}

TEST_F(DispatchTest, OpeningAndClosingOnlyCountHandles) {
    EXPECT_EQ(ext->openCount, 1);
    nt::ProcessScope in_app(app);
    HANDLE second;
    ASSERT_EQ(nt::OpenDevice(fdo, GENERIC_ALL, &second), STATUS_SUCCESS);
    EXPECT_EQ(ext->openCount, 2);
    EXPECT_EQ(nt::CloseHandle(second), STATUS_SUCCESS);
    EXPECT_EQ(ext->openCount, 1);
    EXPECT_EQ(ext->pnpState, PNP_STARTED);
}

}  // namespace
}  // namespace core
