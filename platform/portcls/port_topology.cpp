// The topology port: binds an IMiniportTopology and publishes its filter; it has no streams.
#include "platform/portcls/port_base.h"

namespace pcl {

namespace {

constexpr ULONG kPortTag = 'oTcP';  // "PcTo"

class CPortTopology : public IPortTopology, public PortBase {
public:
    DECLARE_STD_UNKNOWN()

    NTSTATUS Init(DEVICE_OBJECT* device, IRP*, IUnknown* miniport, IUnknown* adapter, IResourceList* resources) override {
        return BindMiniport<IMiniportTopology>(device, miniport, IID_IMiniportTopology, [&](IMiniportTopology* m) {
            return m->Init(adapter, resources, this);
        });
    }
    bool IsWaveRt() override { return false; }
    NTSTATUS NewPin(ULONG, BOOLEAN, KSDATAFORMAT*, IMiniportWaveRTStream**, IPortWaveRTStream**) override {
        return STATUS_INVALID_DEVICE_REQUEST;  // bridge pins only
    }
};

NTSTATUS CPortTopology::NonDelegatingQueryInterface(REFIID iid, PVOID* object) {
    PVOID found = BaseInterface(iid);
    if (iid == IID_IUnknown || iid == IID_IPort || iid == IID_IPortTopology) found = static_cast<IPortTopology*>(this);
    *object = found;
    if (found == nullptr) return STATUS_NOT_SUPPORTED;
    AddRef();
    return STATUS_SUCCESS;
}

}  // namespace

NTSTATUS NewPortTopology(IPort** port) {
    auto* object = new (NonPagedPoolNx, kPortTag) CPortTopology();
    if (object == nullptr) return STATUS_INSUFFICIENT_RESOURCES;
    object->AddRef();
    *port = object;
    return STATUS_SUCCESS;
}

}  // namespace pcl

NTSTATUS PcNewPort(IPort** port, REFCLSID class_id) {
    *port = nullptr;
    if (class_id == CLSID_PortTopology) return pcl::NewPortTopology(port);
    if (class_id == CLSID_PortWaveRT) return pcl::NewPortWaveRT(port);
    return STATUS_NOT_SUPPORTED;
}
