// What the topology and WaveRT ports share: binding the miniport and reading its description,
// the event list of IPortEvents, unregistering the subdevice and its connections, and the
// kernel-streaming side (ISubdevice) through which clients reach the miniport.
#pragma once

#include "platform/portcls/portcls.h"

namespace pcl {

// {5D3A7C2E-1B0F-4E2A-9C61-7A0B0C5E0F11}: private to the library.
inline constexpr GUID IID_ISubdevice = {0x5D3A7C2E, 0x1B0F, 0x4E2A, {0x9C, 0x61, 0x7A, 0x0B, 0x0C, 0x5E, 0x0F, 0x11}};

struct ISubdevice : IUnknown {
    virtual const PCFILTER_DESCRIPTOR* Descriptor() = 0;
    virtual IMiniport* Miniport() = 0;
    virtual bool IsWaveRt() = 0;
    // A stream on a streaming pin of a WaveRT filter, with the port stream that serves it.
    virtual NTSTATUS NewPin(ULONG pin, BOOLEAN capture, KSDATAFORMAT* format, IMiniportWaveRTStream** stream,
                            IPortWaveRTStream** port_stream) = 0;
    // Takes an entry out of the event list (it stays the caller's to free).
    virtual void RemoveEvent(KSEVENT_ENTRY* entry) = 0;
    // The subdevice is unregistered: the port lets go of its miniport, which may hold the port.
    virtual void Retire() = 0;
};

class PortBase : public ISubdevice,
                 public IPortEvents,
                 public IUnregisterSubdevice,
                 public IUnregisterPhysicalConnection,
                 public CUnknown {
public:
    // ISubdevice
    const PCFILTER_DESCRIPTOR* Descriptor() override { return descriptor_; }
    IMiniport* Miniport() override { return miniport_; }
    void RemoveEvent(KSEVENT_ENTRY* entry) override;
    void Retire() override {
        SafeRelease(miniport_);
        descriptor_ = nullptr;
    }
    // IPortEvents
    void AddEventToEventList(KSEVENT_ENTRY* entry) override;
    void GenerateEventList(GUID* set, ULONG event_id, BOOL pin_event, ULONG pin_id, BOOL node_event,
                           ULONG node_id) override;
    // IUnregisterSubdevice, IUnregisterPhysicalConnection
    NTSTATUS UnregisterSubdevice(DEVICE_OBJECT* device, IUnknown* subdevice) override;
    NTSTATUS UnregisterPhysicalConnection(DEVICE_OBJECT* device, IUnknown* from, ULONG from_pin, IUnknown* to,
                                          ULONG to_pin) override;

protected:
    PortBase();
    ~PortBase() override;
    // Answers the interfaces every port has; nullptr for others.
    PVOID BaseInterface(REFIID iid);
    // Takes the miniport's interface `iid`, lets `bind` run the miniport's Init, then reads the
    // description.
    template <typename Miniport, typename Bind>
    NTSTATUS BindMiniport(DEVICE_OBJECT* device, IUnknown* unknown, REFIID iid, Bind bind);

    DEVICE_OBJECT* device_ = nullptr;
    IMiniport* miniport_ = nullptr;  // counted
    const PCFILTER_DESCRIPTOR* descriptor_ = nullptr;

private:
    KSPIN_LOCK eventLock_;
    KSEVENT_ENTRY* events_ = nullptr;
};

template <typename Miniport, typename Bind>
NTSTATUS PortBase::BindMiniport(DEVICE_OBJECT* device, IUnknown* unknown, REFIID iid, Bind bind) {
    if (miniport_ != nullptr) return STATUS_INVALID_DEVICE_REQUEST;
    Miniport* miniport = nullptr;
    NTSTATUS status = unknown->QueryInterface(iid, reinterpret_cast<PVOID*>(&miniport));
    if (!NT_SUCCESS(status)) return status;
    device_ = device;
    status = bind(miniport);
    PCFILTER_DESCRIPTOR* description = nullptr;
    if (NT_SUCCESS(status)) status = miniport->GetDescription(&description);
    if (!NT_SUCCESS(status)) {
        miniport->Release();
        return status;
    }
    miniport_ = miniport;
    descriptor_ = description;
    return STATUS_SUCCESS;
}

// Drops a counted port reference (PortBase has several IUnknown paths).
inline void ReleasePort(PortBase* port) { static_cast<ISubdevice*>(port)->Release(); }

// Factories of the two ports (PcNewPort chooses by class).
NTSTATUS NewPortTopology(IPort** port);
NTSTATUS NewPortWaveRT(IPort** port);
NTSTATUS NewPortWaveRTStream(IPortWaveRTStream** stream);

}  // namespace pcl
