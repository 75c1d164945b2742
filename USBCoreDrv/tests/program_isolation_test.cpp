// Programs against each other and against the core's rules of access: who may open the core
// and send what, a hostile second program beside a streaming ASIO host, the sizes of the shared
// block, and one block used through the handles of two devices.
#include <cstdlib>
#include <string>

#include "USBCoreDrv/shared_memory/shared_buffers.h"
#include "USBCoreDrv/tests/asio_fixture.h"
#include "platform/device/ramp.h"
#include "platform/nt/pool.h"
#include "platform/nt/user_memory.h"

namespace core {
namespace {

using namespace pellor;

constexpr uint64_t kKey = 0x5EED;
constexpr uint32_t kRingFrames = 4096;

ControlMessage Message(uint32_t group, uint32_t command) { return ControlMessage::make(group, command); }

// Who may open the core, and with a handle of which access which commands pass: the device's
// descriptor grants the system and administrators everything, interactive users read and
// write, nobody else; a low-integrity program gets no write access (no write-up); a command
// that changes anything needs write access.
class DeviceAccess : public MachineFixture {};

TEST_F(DeviceAccess, OpensByProcessKindAndAccessAndCommands) {
    machine().plug();
    ASSERT_NE(fdo(), nullptr);
    constexpr ACCESS_MASK kRead = GENERIC_READ, kReadWrite = GENERIC_READ | GENERIC_WRITE, kAll = GENERIC_ALL;
    enum Outcome { REFUSED, READS_ONLY, EVERYTHING };
    const struct {
        nt::Account account;
        const char* kind;
        ACCESS_MASK access;
        Outcome outcome;
    } cases[] = {
        {nt::Account::System, "service", kRead, READS_ONLY},        {nt::Account::System, "service", kAll, EVERYTHING},
        {nt::Account::Administrator, "admin", kReadWrite, EVERYTHING}, {nt::Account::Administrator, "admin", kAll, EVERYTHING},
        {nt::Account::StandardUser, "user", 0, READS_ONLY},         {nt::Account::StandardUser, "user", kRead, READS_ONLY},
        {nt::Account::StandardUser, "user", kReadWrite, EVERYTHING}, {nt::Account::StandardUser, "user", kAll, REFUSED},
        {nt::Account::LowIntegrity, "low", kRead, READS_ONLY},      {nt::Account::LowIntegrity, "low", kReadWrite, REFUSED},
        {nt::Account::LowIntegrity, "low", kAll, REFUSED},          {nt::Account::OtherUser, "other", kReadWrite, EVERYTHING},
        {nt::Account::NetworkUser, "network", 0, READS_ONLY},       {nt::Account::NetworkUser, "network", kRead, REFUSED},
        {nt::Account::NetworkUser, "network", kReadWrite, REFUSED},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + " asking 0x" + std::to_string(c.access));
        AsioHost program("program", c.account);
        NTSTATUS opened = program.openWith(c.access);
        EXPECT_EQ(opened, c.outcome == REFUSED ? STATUS_ACCESS_DENIED : STATUS_SUCCESS);
        if (!NT_SUCCESS(opened)) continue;
        const NTSTATUS change = c.outcome == EVERYTHING ? STATUS_SUCCESS : STATUS_ACCESS_DENIED;

        auto identify = Message(GROUP_GENERAL, GEN_IDENTIFY);
        EXPECT_EQ(program.send(identify), STATUS_SUCCESS);
        auto frames = Message(GROUP_MIXER, MIXER_GET_BUFFER_SIZE);
        EXPECT_EQ(program.send(frames), STATUS_SUCCESS);
        auto resize = Message(GROUP_MIXER, MIXER_SET_BUFFER_SIZE);
        resize.setU32(msg::kBufferFrames, frames.u32(msg::kBufferFrames));
        EXPECT_EQ(program.send(resize), change);
        auto map = Message(GROUP_ASIO, ASIO_MAP_STATUS);
        map.setU32(msg::kMapRequest, 1);
        EXPECT_EQ(program.send(map), change);
        uint8_t* view = nullptr;
        EXPECT_EQ(program.allocate(PAGE_SIZE, kKey, &view), change);
        auto event = Message(GROUP_MIXER, MIXER_SET_RATE_EVENT);
        EXPECT_EQ(program.send(event), change);
        EXPECT_EQ(program.process().viewCount(), change == STATUS_SUCCESS ? 2u : 0u);
        uint8_t* none;
        EXPECT_EQ(program.allocate(0, kKey, &none), change);
    }
}

// The ASIO host streams; a second program, as a hostile user would run it, tries everything
// that could take the host's memory, rings or event from it. Every request is refused, the
// host's view stays mapped and its capture stays sample-exact.
class HostileNeighbour : public StreamFixture {
protected:
    void SetUp() override {
        startClient(48000, 256);
        ASSERT_TRUE(host.open());
        ASSERT_EQ(host.allocate(1 << 20, kKey, &view), STATUS_SUCCESS);
        ring = AsioHost::layOutRing(view, 0, kRingFrames);
        ASSERT_EQ(host.attach(DIR_CAPTURE, 0, ring, kKey), STATUS_SUCCESS);
        ASSERT_EQ(host.switchChannels(0, 1, true), STATUS_SUCCESS);
        auto map = Message(GROUP_ASIO, ASIO_MAP_STATUS);
        map.setU32(msg::kMapRequest, 1);
        ASSERT_EQ(host.send(map), STATUS_SUCCESS);
        status_view = map.u64(msg::kMapView);
        status_key = map.u64(msg::kMapKey);
        nt::ProcessScope in_host(host.process());
        ASSERT_EQ(ZwCreateEvent(&period, EVENT_ALL_ACCESS_FOR_TEST, nullptr, SynchronizationEvent, FALSE), STATUS_SUCCESS);
        auto event = Message(GROUP_ASIO, ASIO_SET_PERIOD_EVENT);
        event.setU64(msg::kPeriodEvent, reinterpret_cast<uint64_t>(period));
        ASSERT_EQ(host.send(event), STATUS_SUCCESS);
        auto removal = Message(GROUP_MIXER, MIXER_SET_REMOVAL_EVENT);
        removal.setU64(msg::kMixerEvent, reinterpret_cast<uint64_t>(period));
        ASSERT_EQ(host.send(removal), STATUS_SUCCESS);
    }
    void TearDown() override {
        {
            nt::ProcessScope in_host(host.process());
            ZwClose(period);
        }
        stopClient();
        host.close();
        machine().unplug();
    }
    // Runs while the host drains its capture ring into `checker` once per millisecond.
    void stream(device::RampChecker& checker, machine::TimeNs duration) {
        auto& sim = machine().scheduler();
        for (machine::TimeNs end = sim.now() + duration; sim.now() < end;) {
            sim.sleepFor(machine::Milliseconds(1));
            nt::ProcessScope in_host(host.process());
            bool settled = sim.now() >= settle;
            DrainSharedRing(ring, [&](int32_t sample) {
                if (settled) checker.feed(sample >> 8);
            });
        }
    }

    static constexpr ACCESS_MASK EVENT_ALL_ACCESS_FOR_TEST = EVENT_MODIFY_STATE | SYNCHRONIZE;
    AsioHost host{"asio host"};
    uint8_t* view = nullptr;
    SharedRing* ring = nullptr;
    uint64_t status_view = 0, status_key = 0;
    HANDLE period = nullptr;
    machine::TimeNs settle = machine::Milliseconds(0);
};

TEST_F(HostileNeighbour, EveryRequestIsRefusedAndTheHostStreamsOn) {
    settle = machine().scheduler().now() + machine::Milliseconds(30);
    device::RampChecker checker{0};
    stream(checker, machine::Milliseconds(100));

    AsioHost hostile("hostile", nt::Account::OtherUser);
    ASSERT_TRUE(hostile.open());
    HANDLE own_event;
    {
        nt::ProcessScope in_hostile(hostile.process());
        ASSERT_EQ(ZwCreateEvent(&own_event, EVENT_MODIFY_STATE, nullptr, SynchronizationEvent, FALSE), STATUS_SUCCESS);
    }
    const size_t host_views = host.process().viewCount();
    SharedRing* const attached = engine()->asioRings[DIR_CAPTURE][0];
    KEVENT* const period_event = fdo()->core->eventSlots[EVENT_ASIO_PERIOD];
    KEVENT* const removal_event = fdo()->core->eventSlots[EVENT_DEVICE_REMOVED];

    struct Attempt {
        const char* what;
        ControlMessage message;
    };
    std::vector<Attempt> attempts;
    auto add = [&](const char* what, uint32_t group, uint32_t command, auto fill) {
        ControlMessage m = Message(group, command);
        fill(m);
        attempts.push_back({what, m});
    };
    add("map the ASIO status view", GROUP_ASIO, ASIO_MAP_STATUS, [](ControlMessage& m) { m.setU32(msg::kMapRequest, 1); });
    add("unmap the host's status view", GROUP_ASIO, ASIO_MAP_STATUS, [&](ControlMessage& m) {
        m.setU64(msg::kMapView, status_view);
        m.setU64(msg::kMapKey, status_key);
    });
    for (uint64_t key : {kKey, kKey + 1, uint64_t{1}})
        add("allocate a block", GROUP_ASIO, ASIO_ALLOCATE_SHARED, [key](ControlMessage& m) {
            m.setU32(msg::kSharedSize, 1 << 16);
            m.setU64(msg::kSharedKey, key);
        });
    add("free the block", GROUP_ASIO, ASIO_ALLOCATE_SHARED, [](ControlMessage& m) { m.setU64(msg::kSharedKey, kKey); });
    add("free the block with the host's status view", GROUP_ASIO, ASIO_ALLOCATE_SHARED, [&](ControlMessage& m) {
        m.setU64(msg::kSharedKey, kKey);
        m.setU64(msg::kMapView, status_view);
        m.setU64(msg::kMapKey, status_key);
    });
    for (uint64_t key : {kKey, kKey + 1, uint64_t{0}})
        for (uint64_t address : {uint64_t{0}, reinterpret_cast<uint64_t>(view) + 8192})
            add("attach or detach a ring", GROUP_ASIO, ASIO_SET_CHANNEL_RING, [=](ControlMessage& m) {
                m.setU32(msg::kRingDirection, DIR_CAPTURE);
                m.setU64(msg::kRingAddress, address);
                m.setU64(msg::kSharedKey, key);
            });
    for (uint64_t handle : {uint64_t{0}, reinterpret_cast<uint64_t>(own_event)})
        add("replace the period event", GROUP_ASIO, ASIO_SET_PERIOD_EVENT,
            [=](ControlMessage& m) { m.setU64(msg::kPeriodEvent, handle); });
    for (uint64_t handle : {uint64_t{0}, reinterpret_cast<uint64_t>(own_event)})
        add("replace the removal event", GROUP_MIXER, MIXER_SET_REMOVAL_EVENT,
            [=](ControlMessage& m) { m.setU64(msg::kMixerEvent, handle); });
    add("switch the host's channels off", GROUP_ASIO, ASIO_SWITCH_CHANNELS, [](ControlMessage& m) {
        m.setU32(msg::kCaptureMask, 1);
        m.setU32(msg::kRunFlag, 0);
    });
    add("switch them off the wide way", GROUP_ASIO, ASIO_SWITCH_CHANNELS_WIDE, [](ControlMessage& m) {
        m.setU32(msg::kWideMask, 1u << 16);
        m.setU32(msg::kRunFlag, 0);
    });
    add("reset the periods", GROUP_ASIO, ASIO_RESET_PERIODS, [](ControlMessage&) {});

    for (Attempt& attempt : attempts) {
        SCOPED_TRACE(attempt.what);
        EXPECT_EQ(hostile.send(attempt.message), STATUS_ACCESS_DENIED);
        EXPECT_EQ(engine()->asioRings[DIR_CAPTURE][0], attached);
        EXPECT_EQ(fdo()->core->eventSlots[EVENT_ASIO_PERIOD], period_event);
        EXPECT_EQ(fdo()->core->eventSlots[EVENT_DEVICE_REMOVED], removal_event);
        EXPECT_EQ(host.process().viewCount(), host_views);
        stream(checker, machine::Milliseconds(3));
    }
    EXPECT_EQ(hostile.process().viewCount(), 0u);
    {
        nt::ProcessScope in_hostile(hostile.process());
        ZwClose(own_event);
    }
    hostile.close();  // its cleanup takes nothing of the host's either
    stream(checker, machine::Milliseconds(100));
    EXPECT_TRUE(checker.ok()) << checker.firstError();
    EXPECT_GT(checker.checked(), 48000u / 10);
    nt::ProcessScope in_host(host.process());
    uint32_t rate = 0;
    EXPECT_EQ(nt::CopyFromUser(&rate, status_view + offsetof(SharedStatus, sampleRate), sizeof rate), STATUS_SUCCESS);
    EXPECT_EQ(rate, 48000u);
}

// Sizes of the shared block: up to what the largest layout needs, granted as whole pages;
// larger, refused with nothing allocated and the block there was kept.
TEST_F(HostileNeighbour, SharedBlockSizes) {
    const struct {
        uint64_t bytes;
        NTSTATUS status;
    } cases[] = {
        {1, STATUS_SUCCESS},
        {kMaxSharedBytes, STATUS_SUCCESS},
        {kMaxSharedBytes + PAGE_SIZE, STATUS_INSUFFICIENT_RESOURCES},
        {128ull * 65576 * 8, STATUS_INSUFFICIENT_RESOURCES},  // 67 MB
        {0xFFFFFFFF, STATUS_INSUFFICIENT_RESOURCES},
    };
    ASSERT_EQ(host.switchChannels(0, 1, false), STATUS_SUCCESS);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.bytes);
        const auto before = nt::PoolHeldBy(fdo()->driverObject);
        size_t held = 0;
        for (const auto& block : before) held += block.bytes;
        const size_t views = host.process().viewCount();
        uint8_t* granted = nullptr;
        EXPECT_EQ(host.allocate(static_cast<uint32_t>(c.bytes), kKey + c.bytes, &granted), c.status);
        if (NT_SUCCESS(c.status)) {
            ASSERT_NE(granted, nullptr);
            // The view is whole pages of the block's own, writable to their end.
            nt::ProcessScope in_host(host.process());
            uint8_t last = 0x7E;
            size_t whole = (c.bytes + PAGE_SIZE - 1) / PAGE_SIZE * PAGE_SIZE;
            EXPECT_EQ(nt::CopyToUser(reinterpret_cast<uint64_t>(granted) + whole - 1, &last, 1), STATUS_SUCCESS);
        } else {
            EXPECT_EQ(granted, nullptr);
            size_t after = 0;
            for (const auto& block : nt::PoolHeldBy(fdo()->driverObject)) after += block.bytes;
            EXPECT_EQ(after, held);
            EXPECT_EQ(host.process().viewCount(), views);
        }
    }
    uint8_t* none;
    EXPECT_EQ(host.allocate(0, kKey, &none), STATUS_SUCCESS);
}

}  // namespace
}  // namespace core
