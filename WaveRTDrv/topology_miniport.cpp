// The topology miniport: a plain bridge filter per endpoint, published with the category and
// name of its endpoint's outside pin.
#include "WaveRTDrv/adapter_interface.h"
#include "WaveRTDrv/endpoint_descriptors.h"
#include "WaveRTDrv/endpoint_pair.h"
#include "WaveRTDrv/interface_release.h"
#include "shared/core_link.h"

namespace wavert {

namespace {

constexpr ULONG kRenderTag = 'RWNM';   // "MNWR"
constexpr ULONG kCaptureTag = 'RTNM';  // "MNTR"

class TopologyMiniport : public IMiniportTopology, public CUnknown {
public:
    DECLARE_STD_UNKNOWN()

    TopologyMiniport(IUnknown* outer, const EndpointPair* pair, const pellor::CoreLinkInterface* link)
        : CUnknown(outer), pair_(pair), link_(link), description_(*pair->topologyTemplate) {
        pins_[0] = pair->topologyTemplate->Pins[0];
        pins_[1] = pair->topologyTemplate->Pins[1];
        description_.Pins = pins_;
    }
    ~TopologyMiniport() override {
        ReleaseInterface(portEvents_);
        ReleaseInterface(adapter_);
    }

    NTSTATUS GetDescription(PCFILTER_DESCRIPTOR** description) override;
    NTSTATUS DataRangeIntersection(ULONG, KSDATARANGE*, KSDATARANGE*, ULONG, PVOID, ULONG*) override {
        return STATUS_NOT_IMPLEMENTED;
    }
    NTSTATUS Init(IUnknown* adapter, IResourceList*, IPortTopology* port) override;

private:
    const EndpointPair* pair_;
    const pellor::CoreLinkInterface* link_;
    ULONG endpointIndex_ = 0;
    PCFILTER_DESCRIPTOR description_;
    PCPIN_DESCRIPTOR pins_[2];
    IAdapterCommon* adapter_ = nullptr;
    IPortEvents* portEvents_ = nullptr;
};

NTSTATUS TopologyMiniport::NonDelegatingQueryInterface(REFIID iid, PVOID* object) {
    bool known = iid == IID_IUnknown || iid == IID_IMiniport || iid == IID_IMiniportTopology;
    *object = known ? static_cast<IMiniportTopology*>(this) : nullptr;
    if (!known) return STATUS_NOT_SUPPORTED;
    AddRef();
    return STATUS_SUCCESS;
}

// The render template has KSCATEGORY_AUDIO in and a speaker out; the capture template a
// microphone array in and KSCATEGORY_AUDIO out. Either way the outside pin gets this
// endpoint's category and name.
NTSTATUS TopologyMiniport::GetDescription(PCFILTER_DESCRIPTOR** description) {
    bool render = *pins_[0].KsPinDescriptor.Category == KSCATEGORY_AUDIO &&
                  *pair_->topologyTemplate->Pins[1].KsPinDescriptor.Category == KSNODETYPE_SPEAKER;
    const EndpointIdentity& identity = (render ? kRenderIdentities : kCaptureIdentities)[endpointIndex_];
    KSPIN_DESCRIPTOR& outside = pins_[render ? kRenderOutsidePin : kCaptureOutsidePin].KsPinDescriptor;
    outside.Category = identity.category;
    outside.Name = &identity.name;
    *description = &description_;
    return STATUS_SUCCESS;
}

NTSTATUS TopologyMiniport::Init(IUnknown* adapter, IResourceList*, IPortTopology* port) {
    NTSTATUS status = adapter->QueryInterface(IID_IAdapterCommon, reinterpret_cast<PVOID*>(&adapter_));
    if (!NT_SUCCESS(status)) return status;
    endpointIndex_ = link_->childIndex < kEndpointsPerDirection ? link_->childIndex : 0;
    return port->QueryInterface(IID_IPortEvents, reinterpret_cast<PVOID*>(&portEvents_));
}

}  // namespace

NTSTATUS CreateTopologyMiniport(IUnknown** miniport, REFCLSID, IUnknown* outer, POOL_TYPE pool, IUnknown*,
                                void* device_context, const EndpointPair* pair) {
    ULONG tag = pair->kind == DEVICE_KIND_RENDER ? kRenderTag : kCaptureTag;
    auto* object = new (pool, tag) TopologyMiniport(outer, pair, static_cast<const pellor::CoreLinkInterface*>(device_context));
    if (object == nullptr) return STATUS_INSUFFICIENT_RESOURCES;
    object->AddRef();
    *miniport = static_cast<IMiniportTopology*>(object);
    return STATUS_SUCCESS;
}

}  // namespace wavert
