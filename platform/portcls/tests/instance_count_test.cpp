// A deliberately wrong tiny WaveRT driver whose miniport makes a stream for every request: port
// class alone must hold its pin factory to the instance counts it declares, per filter instance
// and over all of them, answering STATUS_INSUFFICIENT_RESOURCES before the miniport is asked.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/machine/scheduler.h"
#include "platform/machine/testing/seed.h"
#include "platform/nt/pnp_manager.h"
#include "platform/portcls/ks_client.h"

namespace {

// What the tiny driver's pin factory declares, and how many streams its miniport made.
ULONG g_max_global = 0;
// Both limits are copied into the pin descriptor when a TinyMiniport is constructed, so a test has
// to set them before start(); a later change does not reach a miniport that already exists.
ULONG g_max_filter = 0;
// Nothing in the driver resets this, so each case zeroes it before starting the driver.
int g_streams_made = 0;

class TinyStream : public IMiniportWaveRTStream, public CUnknown {
public:
    DECLARE_STD_UNKNOWN()
    NTSTATUS SetFormat(KSDATAFORMAT*) override { return STATUS_SUCCESS; }
    NTSTATUS SetState(KSSTATE) override { return STATUS_SUCCESS; }
    NTSTATUS GetPosition(KSAUDIO_POSITION* position) override {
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

// A PVOID carries no type, so the cast decides which base's address is stored; the object has two
// bases and the caller will use the pointer as an IMiniportWaveRTStream. An unknown id stores null
// and takes no reference.
NTSTATUS TinyStream::QueryInterface(REFIID iid, PVOID* object) {
    *object = iid == IID_IUnknown || iid == IID_IMiniportWaveRTStream ? static_cast<IMiniportWaveRTStream*>(this) : nullptr;
    if (*object == nullptr) return STATUS_NOT_SUPPORTED;
    AddRef();
    return STATUS_SUCCESS;
}

// The test also copies this range as the format it asks for, so a request names the same type,
// subtype and specifier as the pin's only range and can be refused only for its count.
constexpr KSDATARANGE kRange = {sizeof(KSDATARANGE), 0, 0, 0, KSDATAFORMAT_TYPE_AUDIO, KSDATAFORMAT_SUBTYPE_PCM,
                                KSDATAFORMAT_SPECIFIER_WAVEFORMATEX};
const KSDATARANGE* const kRanges[] = {&kRange};

class TinyMiniport : public IMiniportWaveRT, public CUnknown {
public:
    DECLARE_STD_UNKNOWN()
    TinyMiniport() {
        pin_ = PCPIN_DESCRIPTOR{g_max_global, g_max_filter, 0, nullptr,
                                KSPIN_DESCRIPTOR{0, nullptr, 0, nullptr, 1, kRanges, KSPIN_DATAFLOW_IN,
                                                 KSPIN_COMMUNICATION_SINK, &KSCATEGORY_AUDIO, nullptr}};
        description_ = PCFILTER_DESCRIPTOR{};
        description_.PinSize = sizeof(PCPIN_DESCRIPTOR);
        description_.PinCount = 1;
        // The description points into this same object, so the pointer GetDescription hands out is
        // good only while the miniport lives, and a copied miniport would still point at the
        // original's pin_.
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
        *stream = new (NonPagedPoolNx, 'TynT') TinyStream();
        if (*stream == nullptr) return STATUS_INSUFFICIENT_RESOURCES;
        // Counted after the null check, so a failed allocation is not taken for a stream made.
        ++g_streams_made;
        return STATUS_SUCCESS;
    }
    NTSTATUS GetDeviceDescription(DEVICE_DESCRIPTION*) override { return STATUS_NOT_SUPPORTED; }

private:
    PCPIN_DESCRIPTOR pin_;
    PCFILTER_DESCRIPTOR description_;
};

NTSTATUS TinyMiniport::QueryInterface(REFIID iid, PVOID* object) {
    PVOID found = nullptr;
    if (iid == IID_IUnknown || iid == IID_IMiniport || iid == IID_IMiniportWaveRT) found = static_cast<IMiniportWaveRT*>(this);
    *object = found;
    if (found == nullptr) return STATUS_NOT_SUPPORTED;
    AddRef();
    return STATUS_SUCCESS;
}

// Init ties the miniport to the port, and registering the port as "Wave" is what lets the test
// find a filter to open. The function gives up both of its own references at the end, so on
// success the objects stay alive only through references taken by others.
NTSTATUS StartTiny(DEVICE_OBJECT* device, IRP* irp, IResourceList*) {
    IPort* port = nullptr;
    NTSTATUS status = PcNewPort(&port, CLSID_PortWaveRT);
    if (!NT_SUCCESS(status)) return status;
    auto* miniport = new (NonPagedPoolNx, 'TynM') TinyMiniport();
    // A failed allocation becomes a status instead of an early return, so the port is still
    // released below.
    status = miniport != nullptr ? port->Init(device, irp, static_cast<IMiniportWaveRT*>(miniport), nullptr, nullptr)
                                 : STATUS_INSUFFICIENT_RESOURCES;
    if (NT_SUCCESS(status)) status = PcRegisterSubdevice(device, u"Wave", port);
    if (miniport != nullptr) miniport->Release();
    port->Release();
    return status;
}

// The 1 is the number of subdevices the adapter may register, enough for the single one StartTiny
// makes.
NTSTATUS AddTiny(DRIVER_OBJECT* driver, DEVICE_OBJECT* pdo) { return PcAddAdapterDevice(driver, pdo, StartTiny, 1, 0); }

NTSTATUS TinyEntry(DRIVER_OBJECT* driver, UNICODE_STRING* registry_path) {
    return PcInitializeAdapterDriver(driver, registry_path, AddTiny);
}

class PortClassInstanceCountTest : public ::testing::Test {
protected:
    // Covers a fatal assertion that leaves the test before its own PnpStop. The body runs before
    // the members are destroyed, so the scheduler still exists while the devices stop.
    ~PortClassInstanceCountTest() override { nt::PnpStop(); }
    // The driver is installed before the device with its hardware id appears, and the wait lets
    // the start finish, so the filter is registered by the time this returns.
    void start() {
        nt::PnpStart();
        nt::InstallDriver("ROOT\\TINYWAVE", "tinywave", TinyEntry);
        nt::PnpAddRootDevice("ROOT\\TINYWAVE", nullptr);
        nt::PnpWaitIdle();
    }
    machine::SimulatedScheduler sim{machine::testing::Seed(11)};
};

// Each row: the pin factory's counts, then pin creates on filter instances 0, 1, 2 in order with
// the status port class must give; the miniport must have been asked only for the successes.
TEST_F(PortClassInstanceCountTest, PortClassRefusesPinsBeyondTheFactorysCountsWhateverTheMiniportWouldAccept) {
    struct Create {
        int filter;
        NTSTATUS expected;
    };
    struct Case {
        const char* name;
        ULONG maxGlobal, maxFilter;
        std::vector<Create> creates;
    };
    // ULONG(-1) takes one limit out of play so that a row tests the other. In the second row
    // filter 2 is refused though it has no pin yet, because filters 0 and 1 have used up the
    // global 2; in the first, filter 1 succeeds because the refusal on filter 0 concerns that
    // instance alone.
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
        // From the second row on, this also shows that the previous PnpStop took the old filter
        // away.
        ASSERT_EQ(pcl::RegisteredFilters().size(), 1u);
        const pcl::FilterId id = pcl::RegisteredFilters().at(0);
        // Three opens of one id make three filter instances, which the per-filter limit must count
        // apart.
        std::unique_ptr<pcl::KsFilter> filters[3];
        for (auto& filter : filters) ASSERT_EQ(pcl::KsFilter::Open(id, &filter), STATUS_SUCCESS);
        // Reads the limit back as a client sees it, so a value lost on the way shows here and not
        // as a puzzling create result.
        EXPECT_EQ(filters[0]->pins().at(0).maxInstances, c.maxFilter);
        std::vector<std::unique_ptr<pcl::KsPin>> pins;
        int succeeded = 0;
        for (const Create& create : c.creates) {
            std::unique_ptr<pcl::KsPin> pin;
            KSDATAFORMAT format = kRange;
            EXPECT_EQ(filters[create.filter]->createPin(0, &format, &pin), create.expected) << "filter " << create.filter;
            EXPECT_EQ(pin != nullptr, NT_SUCCESS(create.expected));
            // Adds 1 or 0; the first row ends at 2, and so must g_streams_made.
            succeeded += NT_SUCCESS(create.expected);
            // The pin has to stay open: closed at the end of the pass, it would give its place
            // back and a later create that should be refused would succeed.
            if (pin != nullptr) pins.push_back(std::move(pin));
        }
        EXPECT_EQ(g_streams_made, succeeded);  // every refusal came from port class
        // Pins go before filters and filters before the stop, so no handle into this row's driver
        // is left when the next row builds a miniport with new limits.
        pins.clear();
        for (auto& filter : filters) filter.reset();
        nt::PnpStop();
    }
}

}  // namespace
