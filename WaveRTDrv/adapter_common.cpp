#include "WaveRTDrv/adapter_common.h"

#include <iterator>

#include "WaveRTDrv/device_context.h"
#include "WaveRTDrv/interface_release.h"
#include "WaveRTDrv/wavert_miniport.h"

namespace wavert {

namespace {
constexpr ULONG kAdapterTag = '1KKK';  // "KKK1"
constexpr ULONG kCacheTag = '3KKK';    // "KKK3"

class CacheLock {
public:
    explicit CacheLock(KEVENT* lock) : lock_(lock) { KeWaitForSingleObject(lock_, Executive, KernelMode, FALSE, nullptr); }
    ~CacheLock() { KeSetEvent(lock_, IO_NO_INCREMENT, FALSE); }

private:
    KEVENT* lock_;
};

bool SameName(const WCHAR* a, const WCHAR* b) {
    while (*a != 0 && *a == *b) ++a, ++b;
    return *a == *b;
}
}  // namespace

AdapterCommon::AdapterCommon() : CUnknown(nullptr) { KeInitializeEvent(&cacheLock_, SynchronizationEvent, TRUE); }

AdapterCommon::~AdapterCommon() {
    Cleanup();
    ReleaseInterface(etwHelper_);
}

NTSTATUS AdapterCommon::Create(AdapterCommon** adapter) {
    *adapter = new (NonPagedPoolNx, kAdapterTag) AdapterCommon();
    if (*adapter == nullptr) return STATUS_INSUFFICIENT_RESOURCES;
    (*adapter)->AddRef();
    return STATUS_SUCCESS;
}

NTSTATUS AdapterCommon::NonDelegatingQueryInterface(REFIID iid, PVOID* object) {
    PVOID found = nullptr;
    if (iid == IID_IUnknown || iid == IID_IAdapterCommon) found = static_cast<IAdapterCommon*>(this);
    if (iid == IID_IAdapterPowerManagement) found = static_cast<IAdapterPowerManagement*>(this);
    *object = found;
    if (found == nullptr) return STATUS_NOT_SUPPORTED;
    AddRef();
    return STATUS_SUCCESS;
}

NTSTATUS AdapterCommon::Init(DEVICE_OBJECT* device) {
    device_ = device;
    return PcGetPhysicalDeviceObject(device, &pdo_);
}

void AdapterCommon::WriteEtwEvent(EPcMiniportEngineEvent type, ULONGLONG d1, ULONGLONG d2, ULONGLONG d3, ULONGLONG d4) {
    if (etwHelper_ != nullptr) etwHelper_->MiniportWriteEtwEvent(type, d1, d2, d3, d4);
}

void AdapterCommon::takeEtwHelper(IUnknown* wave_port) {
    IPortClsEtwHelper* helper = nullptr;
    if (wave_port == nullptr) return;
    if (!NT_SUCCESS(wave_port->QueryInterface(IID_IPortClsEtwHelper, reinterpret_cast<PVOID*>(&helper)))) return;
    ReleaseInterface(etwHelper_);
    etwHelper_ = helper;
}

void AdapterCommon::PowerChangeState(POWER_STATE new_state) {
    {
        CacheLock lock(&cacheLock_);
        for (CacheEntry* e = cache_; e != nullptr; e = e->next)
            if (e->power != nullptr) e->power->PowerChangeState(new_state);
    }
    DEVICE_POWER_STATE state = new_state.DeviceState;
    if (state != powerState_ && state >= PowerDeviceD0 && state <= PowerDeviceD3) powerState_ = state;
}

NTSTATUS AdapterCommon::QueryPowerChangeState(POWER_STATE new_state) {
    CacheLock lock(&cacheLock_);
    for (CacheEntry* e = cache_; e != nullptr; e = e->next) {
        if (e->power == nullptr) continue;
        NTSTATUS status = e->power->QueryPowerChangeState(new_state);
        if (!NT_SUCCESS(status)) return status;
    }
    return STATUS_SUCCESS;
}

void AdapterCommon::EndpointFormatChange() {
    CacheLock lock(&cacheLock_);
    for (CacheEntry* e = cache_; e != nullptr; e = e->next) {
        if (e->events == nullptr) continue;
        for (ULONG pin = 0; pin < 2; ++pin)
            e->events->GenerateEventList(const_cast<GUID*>(&KSEVENTSETID_PinCapsChange), KSEVENT_PINCAPS_FORMATCHANGE, TRUE, pin, FALSE,
                                         KSFILTER_NODE);
    }
}

void AdapterCommon::Cleanup() {
    CacheLock lock(&cacheLock_);
    while (CacheEntry* e = cache_) {
        cache_ = e->next;
        ReleaseInterface(e->port);
        ReleaseInterface(e->miniport);
        ReleaseInterface(e->power);
        ReleaseInterface(e->events);
        ExFreePoolWithTag(e, kCacheTag);
    }
}

void AdapterCommon::DropCore() {
    CacheLock lock(&cacheLock_);
    for (CacheEntry* e = cache_; e != nullptr; e = e->next) {
        IMiniportWaveRT* wave = nullptr;
        if (e->miniport == nullptr ||
            !NT_SUCCESS(e->miniport->QueryInterface(IID_IMiniportWaveRT, reinterpret_cast<PVOID*>(&wave))))
            continue;
        static_cast<WaveRtMiniport*>(wave)->dropCore();
        wave->Release();
    }
}

ULONG AdapterCommon::subdeviceCount() {
    CacheLock lock(&cacheLock_);
    ULONG count = 0;
    for (CacheEntry* e = cache_; e != nullptr; e = e->next) ++count;
    return count;
}

NTSTATUS AdapterCommon::cacheSubdevice(const WCHAR* name, IUnknown* port, IUnknown* miniport) {
    auto* e = static_cast<CacheEntry*>(ExAllocatePoolWithTag(NonPagedPoolNx, sizeof(CacheEntry), kCacheTag));
    if (e == nullptr) return STATUS_INSUFFICIENT_RESOURCES;
    *e = CacheEntry{};
    size_t i = 0;
    for (; name[i] != 0 && i + 1 < std::size(e->name); ++i) e->name[i] = name[i];
    e->name[i] = 0;
    e->port = port;
    port->AddRef();
    e->miniport = miniport;
    miniport->AddRef();
    miniport->QueryInterface(IID_IAdapterPowerManagement, reinterpret_cast<PVOID*>(&e->power));
    port->QueryInterface(IID_IPortEvents, reinterpret_cast<PVOID*>(&e->events));
    CacheLock lock(&cacheLock_);
    e->next = cache_;
    cache_ = e;
    return STATUS_SUCCESS;
}

IUnknown* AdapterCommon::cachedPort(const WCHAR* name) {
    CacheLock lock(&cacheLock_);
    for (CacheEntry* e = cache_; e != nullptr; e = e->next)
        if (SameName(e->name, name) && e->port != nullptr && e->miniport != nullptr) return e->port;
    return nullptr;
}

void AdapterCommon::removeFromCache(const WCHAR* name) {
    CacheLock lock(&cacheLock_);
    for (CacheEntry** link = &cache_; *link != nullptr; link = &(*link)->next) {
        CacheEntry* e = *link;
        if (!SameName(e->name, name)) continue;
        *link = e->next;
        ReleaseInterface(e->port);
        ReleaseInterface(e->miniport);
        ReleaseInterface(e->power);
        ReleaseInterface(e->events);
        ExFreePoolWithTag(e, kCacheTag);
        return;
    }
}

}  // namespace wavert
