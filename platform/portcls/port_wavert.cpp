// The WaveRT port: binds an IMiniportWaveRT, creates its streams with a port stream each, and
// offers DRM content mixing and the event-trace helper.
#include <atomic>

#include "platform/nt/debug.h"
#include "platform/portcls/port_base.h"

namespace pcl {

namespace {

constexpr ULONG kPortTag = 'tRcP';  // "PcRt"

class CPortWaveRT : public IPortWaveRT, public IDrmPort2, public IPortClsEtwHelper, public PortBase {
public:
    DECLARE_STD_UNKNOWN()

    // IPortWaveRT
    NTSTATUS Init(DEVICE_OBJECT* device, IRP*, IUnknown* miniport, IUnknown* adapter, IResourceList* resources) override {
        return BindMiniport<IMiniportWaveRT>(device, miniport, IID_IMiniportWaveRT, [&](IMiniportWaveRT* m) {
            return m->Init(adapter, resources, this);
        });
    }
    // ISubdevice
    bool IsWaveRt() override { return true; }
    NTSTATUS NewPin(ULONG pin, BOOLEAN capture, KSDATAFORMAT* format, IMiniportWaveRTStream** stream,
                    IPortWaveRTStream** port_stream) override;
    // IDrmPort2: content ids carry no rights on this machine; a mix is a fresh id.
    NTSTATUS CreateContentMixed(ULONG*, ULONG, ULONG* mixed_id) override {
        *mixed_id = nextContentId_.fetch_add(1);
        return STATUS_SUCCESS;
    }
    NTSTATUS DestroyContent(ULONG) override { return STATUS_SUCCESS; }
    NTSTATUS GetContentRights(ULONG, DRMRIGHTS* rights) override {
        *rights = DRMRIGHTS{};
        return STATUS_SUCCESS;
    }
    // IPortClsEtwHelper: written to the machine log.
    NTSTATUS MiniportWriteEtwEvent(EPcMiniportEngineEvent type, ULONGLONG d1, ULONGLONG d2, ULONGLONG d3,
                                   ULONGLONG d4) override {
        DbgPrintEx(0, 0, "portcls event %u: %llu %llu %llu %llu\n", type, static_cast<unsigned long long>(d1),
                   static_cast<unsigned long long>(d2), static_cast<unsigned long long>(d3),
                   static_cast<unsigned long long>(d4));
        return STATUS_SUCCESS;
    }

private:
    std::atomic<ULONG> nextContentId_{1};
};

NTSTATUS CPortWaveRT::NonDelegatingQueryInterface(REFIID iid, PVOID* object) {
    PVOID found = BaseInterface(iid);
    if (iid == IID_IUnknown || iid == IID_IPort || iid == IID_IPortWaveRT) found = static_cast<IPortWaveRT*>(this);
    if (iid == IID_IDrmPort || iid == IID_IDrmPort2) found = static_cast<IDrmPort2*>(this);
    if (iid == IID_IPortClsEtwHelper) found = static_cast<IPortClsEtwHelper*>(this);
    *object = found;
    if (found == nullptr) return STATUS_NOT_SUPPORTED;
    AddRef();
    return STATUS_SUCCESS;
}

NTSTATUS CPortWaveRT::NewPin(ULONG pin, BOOLEAN capture, KSDATAFORMAT* format, IMiniportWaveRTStream** stream,
                             IPortWaveRTStream** port_stream) {
    if (miniport_ == nullptr) return STATUS_INVALID_DEVICE_STATE;
    IPortWaveRTStream* pages = nullptr;
    NTSTATUS status = NewPortWaveRTStream(&pages);
    if (!NT_SUCCESS(status)) return status;
    status = static_cast<IMiniportWaveRT*>(miniport_)->NewStream(stream, pages, pin, capture, format);
    if (!NT_SUCCESS(status)) {
        pages->Release();
        return status;
    }
    *port_stream = pages;
    return STATUS_SUCCESS;
}

}  // namespace

NTSTATUS NewPortWaveRT(IPort** port) {
    auto* object = new (NonPagedPoolNx, kPortTag) CPortWaveRT();
    if (object == nullptr) return STATUS_INSUFFICIENT_RESOURCES;
    object->AddRef();
    *port = object;
    return STATUS_SUCCESS;
}

}  // namespace pcl
