// A deliberately wrong tiny WaveRT driver. Its miniport makes a stream for every request: port
// class alone must hold its pin factory to the instance counts it declares, per filter instance
// and over all of them, answering STATUS_INSUFFICIENT_RESOURCES before the miniport is asked.
// One of its property handlers reports more than the buffer it was given: port class must stop
// that, and keep kernel streaming's size rules for the honest ones, at the IRP level. Its
// stream's position query can be made to wait on a lock, or to be pageable: port class asks
// positions at DISPATCH_LEVEL often enough that the verifier stops either.
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "platform/machine/scheduler.h"
#include "platform/machine/testing/seed.h"
#include "platform/nt/pnp_manager.h"
#include "platform/nt/verifier.h"
#include "platform/portcls/ks_client.h"

namespace {

// What the tiny driver's pin factory declares, and how many streams its miniport made.
ULONG g_max_global = 0;
ULONG g_max_filter = 0;
int g_streams_made = 0;

// What the stream's position query does wrong, and the levels it was called at.
enum class PositionFault { None, WaitsOnALock, Pageable };
PositionFault g_position_fault = PositionFault::None;
int g_position_calls_at[DISPATCH_LEVEL + 1] = {};
KEVENT g_stream_lock;  // a passive-level lock, free: signalled

class TinyStream : public IMiniportWaveRTStream, public CUnknown {
public:
    DECLARE_STD_UNKNOWN()
    TinyStream() : CUnknown(nullptr) {}
    NTSTATUS SetFormat(KSDATAFORMAT*) override { return STATUS_SUCCESS; }
    NTSTATUS SetState(KSSTATE) override { return STATUS_SUCCESS; }
    NTSTATUS GetPosition(KSAUDIO_POSITION* position) override {
        ++g_position_calls_at[KeGetCurrentIrql()];
        if (g_position_fault == PositionFault::Pageable) PAGED_CODE();
        if (g_position_fault == PositionFault::WaitsOnALock) {
            KeWaitForSingleObject(&g_stream_lock, Executive, KernelMode, FALSE, nullptr);
            KeSetEvent(&g_stream_lock, IO_NO_INCREMENT, FALSE);
        }
        *position = {};
        return STATUS_SUCCESS;
    }
    NTSTATUS AllocateAudioBuffer(ULONG, MDL**, ULONG*, ULONG*, MEMORY_CACHING_TYPE*) override {
        return STATUS_NOT_SUPPORTED;
    }
    void FreeAudioBuffer(MDL*, ULONG) override {}
    void GetHWLatency(KSRTAUDIO_HWLATENCY* latency) override { *latency = {}; }
    NTSTATUS GetPositionRegister(KSRTAUDIO_HWREGISTER*) override { return STATUS_NOT_SUPPORTED; }
    NTSTATUS GetClockRegister(KSRTAUDIO_HWREGISTER*) override { return STATUS_NOT_SUPPORTED; }
};

NTSTATUS TinyStream::NonDelegatingQueryInterface(REFIID iid, PVOID* object) {
    *object = iid == IID_IUnknown || iid == IID_IMiniportWaveRTStream ? static_cast<IMiniportWaveRTStream*>(this) : nullptr;
    if (*object == nullptr) return STATUS_NOT_SUPPORTED;
    AddRef();
    return STATUS_SUCCESS;
}

KSDATARANGE kRange = {sizeof(KSDATARANGE), 0, 0, 0, KSDATAFORMAT_TYPE_AUDIO, KSDATAFORMAT_SUBTYPE_PCM,
                      KSDATAFORMAT_SPECIFIER_WAVEFORMATEX};
KSDATARANGE* const kRanges[] = {&kRange};

// An eight-byte value, sized as kernel streaming asks: the size after a zero-length query, a
// failure for a short buffer (with a size the port must not pass on).
NTSTATUS HonestHandler(PCPROPERTY_REQUEST* request) {
    constexpr ULONG kBytes = 8;
    ULONG given = request->ValueSize;
    request->ValueSize = kBytes;
    if (given == 0) return STATUS_BUFFER_OVERFLOW;
    if (given < kBytes) return STATUS_BUFFER_TOO_SMALL;
    std::memset(request->Value, 0x5A, kBytes);
    return STATUS_SUCCESS;
}
// The fault: claims four bytes more than it was given.
NTSTATUS OverreportingHandler(PCPROPERTY_REQUEST* request) {
    request->ValueSize += 4;
    return STATUS_SUCCESS;
}
constexpr ULONG kHonestId = 0, kOverreportingId = 1;
const PCPROPERTY_ITEM kProperties[] = {
    {&KSPROPSETID_General, kHonestId, PCPROPERTY_ITEM_FLAG_GET, HonestHandler},
    {&KSPROPSETID_General, kOverreportingId, PCPROPERTY_ITEM_FLAG_GET, OverreportingHandler},
};
const PCAUTOMATION_TABLE kAutomation = {sizeof(PCPROPERTY_ITEM), 2, kProperties, 0, 0, nullptr, 0, 0, nullptr, 0};

class TinyMiniport : public IMiniportWaveRT, public CUnknown {
public:
    DECLARE_STD_UNKNOWN()
    TinyMiniport() : CUnknown(nullptr) {
        pin_ = PCPIN_DESCRIPTOR{g_max_global, g_max_filter, 0, nullptr,
                                KSPIN_DESCRIPTOR{0, nullptr, 0, nullptr, 1, kRanges, KSPIN_DATAFLOW_IN,
                                                 KSPIN_COMMUNICATION_SINK, &KSCATEGORY_AUDIO, nullptr, {}}};
        description_ = PCFILTER_DESCRIPTOR{};
        description_.AutomationTable = &kAutomation;
        description_.PinSize = sizeof(PCPIN_DESCRIPTOR);
        description_.PinCount = 1;
        description_.Pins = &pin_;
    }
    NTSTATUS GetDescription(PCFILTER_DESCRIPTOR** description) override {
        *description = &description_;
        return STATUS_SUCCESS;
    }
    NTSTATUS DataRangeIntersection(ULONG, KSDATARANGE*, KSDATARANGE*, ULONG, PVOID, ULONG*) override {
        return STATUS_NOT_IMPLEMENTED;
    }
    NTSTATUS Init(IUnknown*, IResourceList*, IPortWaveRT*) override { return STATUS_SUCCESS; }
    // The fault: no count of its own, a stream for every request.
    NTSTATUS NewStream(IMiniportWaveRTStream** stream, IPortWaveRTStream*, ULONG, BOOLEAN, KSDATAFORMAT*) override {
        auto* made = new (NonPagedPoolNx, 'TynT') TinyStream();
        if (made == nullptr) return STATUS_INSUFFICIENT_RESOURCES;
        made->AddRef();
        *stream = made;
        ++g_streams_made;
        return STATUS_SUCCESS;
    }
    NTSTATUS GetDeviceDescription(DEVICE_DESCRIPTION*) override { return STATUS_NOT_SUPPORTED; }

private:
    PCPIN_DESCRIPTOR pin_;
    PCFILTER_DESCRIPTOR description_;
};

NTSTATUS TinyMiniport::NonDelegatingQueryInterface(REFIID iid, PVOID* object) {
    PVOID found = nullptr;
    if (iid == IID_IUnknown || iid == IID_IMiniport || iid == IID_IMiniportWaveRT) found = static_cast<IMiniportWaveRT*>(this);
    *object = found;
    if (found == nullptr) return STATUS_NOT_SUPPORTED;
    AddRef();
    return STATUS_SUCCESS;
}

NTSTATUS StartTiny(DEVICE_OBJECT* device, IRP* irp, IResourceList*) {
    IPort* port = nullptr;
    NTSTATUS status = PcNewPort(&port, CLSID_PortWaveRT);
    if (!NT_SUCCESS(status)) return status;
    auto* miniport = new (NonPagedPoolNx, 'TynM') TinyMiniport();
    if (miniport != nullptr) miniport->AddRef();
    status = miniport != nullptr ? port->Init(device, irp, static_cast<IMiniportWaveRT*>(miniport), nullptr, nullptr)
                                 : STATUS_INSUFFICIENT_RESOURCES;
    if (NT_SUCCESS(status)) status = PcRegisterSubdevice(device, const_cast<WCHAR*>(u"Wave"), port);
    if (miniport != nullptr) miniport->Release();
    port->Release();
    return status;
}

NTSTATUS AddTiny(DRIVER_OBJECT* driver, DEVICE_OBJECT* pdo) { return PcAddAdapterDevice(driver, pdo, StartTiny, 1, 0); }

NTSTATUS TinyEntry(DRIVER_OBJECT* driver, UNICODE_STRING* registry_path) {
    return PcInitializeAdapterDriver(driver, registry_path, AddTiny);
}

class PortClassTinyDriverTest : public ::testing::Test {
protected:
    PortClassTinyDriverTest() {
        previous_ = nt::SetVerifierHandler([this](const std::string& text) { violations_.push_back(text); });
    }
    ~PortClassTinyDriverTest() override {
        nt::PnpStop();
        nt::SetVerifierHandler(previous_);
    }
    void start() {
        nt::PnpStart();
        nt::PnpSetDriverServingHardwareId([](const std::string& id) -> std::optional<nt::DriverService> {
            if (id != "ROOT\\TINYWAVE") return std::nullopt;
            return nt::DriverService{"tinywave", TinyEntry};
        });
        nt::PnpAddRootDevice("ROOT\\TINYWAVE", nullptr);
        nt::PnpWaitIdle();
    }
    // Opens the driver's first filter and a pin of it in the range's format.
    void openPin(std::unique_ptr<pcl::KsFilter>* filter, std::unique_ptr<pcl::KsPin>* pin) {
        ASSERT_EQ(pcl::KsFilter::Open(pcl::RegisteredFilters().at(0), filter), STATUS_SUCCESS);
        KSDATAFORMAT format = kRange;
        ASSERT_EQ((*filter)->createPin(0, &format, pin), STATUS_SUCCESS);
    }

    machine::SimulatedScheduler sim{machine::testing::Seed(11)};
    std::vector<std::string> violations_;
    nt::VerifierHandler previous_;
};

// Each row: the pin factory's counts, then pin creates on filter instances 0, 1, 2 in order with
// the status port class must give; the miniport must have been asked only for the successes.
TEST_F(PortClassTinyDriverTest, PortClassRefusesPinsBeyondTheFactorysCountsWhateverTheMiniportWouldAccept) {
    struct Create {
        int filter;
        NTSTATUS expected;
    };
    struct Case {
        const char* name;
        ULONG maxGlobal, maxFilter;
        std::vector<Create> creates;
    };
    const Case cases[] = {
        {"one per filter", ULONG(-1), 1,
         {{0, STATUS_SUCCESS}, {0, STATUS_INSUFFICIENT_RESOURCES}, {1, STATUS_SUCCESS}}},
        {"two over all filters", 2, ULONG(-1),
         {{0, STATUS_SUCCESS}, {1, STATUS_SUCCESS}, {2, STATUS_INSUFFICIENT_RESOURCES}, {0, STATUS_INSUFFICIENT_RESOURCES}}},
        {"none at all", 0, 0, {{0, STATUS_INSUFFICIENT_RESOURCES}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_max_global = c.maxGlobal;
        g_max_filter = c.maxFilter;
        g_streams_made = 0;
        start();
        ASSERT_EQ(pcl::RegisteredFilters().size(), 1u);
        const pcl::FilterId id = pcl::RegisteredFilters().at(0);
        std::unique_ptr<pcl::KsFilter> filters[3];
        for (auto& filter : filters) ASSERT_EQ(pcl::KsFilter::Open(id, &filter), STATUS_SUCCESS);
        EXPECT_EQ(filters[0]->pins().at(0).maxInstances, c.maxFilter);
        std::vector<std::unique_ptr<pcl::KsPin>> pins;
        int succeeded = 0;
        for (const Create& create : c.creates) {
            std::unique_ptr<pcl::KsPin> pin;
            KSDATAFORMAT format = kRange;
            EXPECT_EQ(filters[create.filter]->createPin(0, &format, &pin), create.expected) << "filter " << create.filter;
            EXPECT_EQ(pin != nullptr, NT_SUCCESS(create.expected));
            succeeded += NT_SUCCESS(create.expected);
            if (pin != nullptr) pins.push_back(std::move(pin));
        }
        EXPECT_EQ(g_streams_made, succeeded);  // every refusal came from port class
        pins.clear();
        for (auto& filter : filters) filter.reset();
        nt::PnpStop();
    }
}

// Each row a property request through a handle, as an IRP: the status, the size the IRP carries
// back in Information, and whether the verifier stopped the driver.
TEST_F(PortClassTinyDriverTest, PropertyAnswersFollowTheSizeRulesAndAnOverreportingHandlerIsStopped) {
    g_max_global = g_max_filter = 1;
    start();
    std::unique_ptr<pcl::KsFilter> filter;
    std::unique_ptr<pcl::KsPin> pin;
    ASSERT_NO_FATAL_FAILURE(openPin(&filter, &pin));
    struct Case {
        const char* name;
        bool onPin;
        GUID set;
        ULONG id;
        ULONG bufferBytes;
        NTSTATUS status;
        ULONG information;
        bool violation;
    };
    const Case cases[] = {
        {"size query", false, KSPROPSETID_General, kHonestId, 0, STATUS_BUFFER_OVERFLOW, 8, false},
        {"short buffer: no size", false, KSPROPSETID_General, kHonestId, 4, STATUS_BUFFER_TOO_SMALL, 0, false},
        {"the value", false, KSPROPSETID_General, kHonestId, 16, STATUS_SUCCESS, 8, false},
        {"over-reporting handler", false, KSPROPSETID_General, kOverreportingId, 8, STATUS_SUCCESS, 12, true},
        {"no such property", false, KSPROPSETID_General, 7, 8, STATUS_NOT_FOUND, 0, false},
        {"pin position size query", true, KSPROPSETID_Audio, KSPROPERTY_AUDIO_POSITION, 0, STATUS_BUFFER_OVERFLOW,
         sizeof(KSAUDIO_POSITION), false},
        {"pin position", true, KSPROPSETID_Audio, KSPROPERTY_AUDIO_POSITION, 32, STATUS_SUCCESS,
         sizeof(KSAUDIO_POSITION), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        violations_.clear();
        uint8_t value[32];
        std::memset(value, 0xEE, sizeof value);
        ULONG bytes = c.bufferBytes;
        NTSTATUS status = c.onPin ? pin->property(KSPROPERTY_TYPE_GET, c.set, c.id, nullptr, 0, value, &bytes)
                                  : filter->property(KSPROPERTY_TYPE_GET, c.set, c.id, nullptr, 0, value, &bytes);
        EXPECT_EQ(status, c.status);
        EXPECT_EQ(bytes, c.information);
        EXPECT_EQ(!violations_.empty(), c.violation);
        if (c.violation) {
            EXPECT_NE(violations_.at(0).find("reported 12 bytes in a 8-byte buffer"), std::string::npos);
        }
        for (ULONG i = NT_SUCCESS(status) ? c.information : 0; i < sizeof value; ++i)
            ASSERT_EQ(value[i], 0xEE) << "byte " << i << " changed";
    }
}

// As on Windows, a pin's file references its filter's (the related file object): closing the
// filter's handle first leaves the filter in place until the pin's file goes.
TEST_F(PortClassTinyDriverTest, AFilterClosedBeforeItsPinLastsUntilThePinCloses) {
    g_max_global = g_max_filter = 1;
    start();
    std::unique_ptr<pcl::KsFilter> filter;
    std::unique_ptr<pcl::KsPin> pin;
    ASSERT_NO_FATAL_FAILURE(openPin(&filter, &pin));
    filter.reset();
    KSAUDIO_POSITION position;
    EXPECT_EQ(pin->position(&position), STATUS_SUCCESS);
    ASSERT_EQ(pcl::KsFilter::Open(pcl::RegisteredFilters().at(0), &filter), STATUS_SUCCESS);
    KSDATAFORMAT format = kRange;
    std::unique_ptr<pcl::KsPin> second;
    EXPECT_EQ(filter->createPin(0, &format, &second), STATUS_INSUFFICIENT_RESOURCES);  // the first still counts
    pin.reset();
    EXPECT_EQ(filter->createPin(0, &format, &second), STATUS_SUCCESS);
}

// Position queries through a handle, as the audio engine sends them, all from PASSIVE_LEVEL:
// port class runs a share of them at DISPATCH_LEVEL, where a stream that waits on its lock or
// is pageable is a verifier stop; an honest stream answers at both levels.
TEST_F(PortClassTinyDriverTest, PositionQueriesRunAtDispatchLevelWhereAStreamThatWaitsOrPagesIsStopped) {
    struct Case {
        const char* name;
        PositionFault fault;
        const char* stop;  // a part of the verifier's message, or nullptr
    };
    const Case cases[] = {
        {"honest", PositionFault::None, nullptr},
        {"waits on its lock", PositionFault::WaitsOnALock, "with a time-out at IRQL 2"},
        {"pageable", PositionFault::Pageable, "pageable routine GetPosition called at IRQL 2"},
    };
    constexpr int kQueries = 32;  // all at PASSIVE_LEVEL by chance once in 2^32 runs
    KeInitializeEvent(&g_stream_lock, SynchronizationEvent, TRUE);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_max_global = g_max_filter = 1;
        g_position_fault = c.fault;
        std::fill(std::begin(g_position_calls_at), std::end(g_position_calls_at), 0);
        start();
        std::unique_ptr<pcl::KsFilter> filter;
        std::unique_ptr<pcl::KsPin> pin;
        ASSERT_NO_FATAL_FAILURE(openPin(&filter, &pin));
        violations_.clear();
        for (int i = 0; i < kQueries; ++i) {
            KSAUDIO_POSITION position;
            EXPECT_EQ(pin->position(&position), STATUS_SUCCESS);
        }
        EXPECT_GT(g_position_calls_at[PASSIVE_LEVEL], 0);
        EXPECT_GT(g_position_calls_at[DISPATCH_LEVEL], 0);
        EXPECT_EQ(KeGetCurrentIrql(), PASSIVE_LEVEL);
        if (c.stop == nullptr) {
            EXPECT_TRUE(violations_.empty()) << violations_.at(0);
        } else {
            ASSERT_FALSE(violations_.empty());
            EXPECT_NE(violations_.at(0).find(c.stop), std::string::npos) << violations_.at(0);
            // one stop per query that ran at DISPATCH_LEVEL, none for the others
            EXPECT_EQ(violations_.size(), static_cast<size_t>(g_position_calls_at[DISPATCH_LEVEL]));
        }
        pin.reset();
        filter.reset();
        nt::PnpStop();
    }
    g_position_fault = PositionFault::None;
}

}  // namespace
