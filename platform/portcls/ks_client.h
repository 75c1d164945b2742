// The kernel-streaming client side of the machine: what the audio engine uses to find filters,
// read their pins, send property and event requests that reach the miniports, and run WaveRT
// pins, all through kernel handles and IRPs as a kernel-mode client does on Windows.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/portcls/portcls.h"

namespace pcl {

struct AdapterDevice;
class PortBase;
struct ISubdevice;

struct FilterId {
    DEVICE_OBJECT* device;      // the adapter's device object
    std::u16string name;        // the subdevice name
    std::string interfacePath;  // the KSCATEGORY_AUDIO interface that publishes it
};
struct PhysicalConnectionId {
    std::u16string fromFilter;
    ULONG fromPin;
    std::u16string toFilter;
    ULONG toPin;
};
struct PinInfo {
    KSPIN_DATAFLOW dataFlow;
    KSPIN_COMMUNICATION communication;
    GUID category;
    GUID name;  // all zero when the pin has none
    ULONG maxInstances;
};

// The filters registered on every adapter device, in registration order.
std::vector<FilterId> RegisteredFilters();
// The physical connections of one adapter device, by filter name.
std::vector<PhysicalConnectionId> PhysicalConnections(DEVICE_OBJECT* device);

class KsPin;

// An open filter: a kernel handle to a file of the adapter device named by the subdevice. Every
// request is an IRP on that file (IOCTL_KS_PROPERTY, IOCTL_KS_ENABLE_EVENT, …), so it reaches
// the driver as it would on Windows, and closing is the handle's close. Once the device stops or
// goes, the filter answers STATUS_DEVICE_REMOVED; its handle still keeps the device's removal
// waiting until it is closed.
class KsFilter {
public:
    static NTSTATUS Open(const FilterId& id, std::unique_ptr<KsFilter>* filter);
    ~KsFilter();  // disables its events and closes the handle
    KsFilter(const KsFilter&) = delete;
    KsFilter& operator=(const KsFilter&) = delete;

    const std::u16string& name() const { return name_; }
    // Whether the filter streams (on Windows: it is registered under KSCATEGORY_REALTIME too).
    bool waveRt() const { return waveRt_; }
    const std::vector<PinInfo>& pins() const { return pins_; }
    HANDLE handle() const { return handle_; }

    // A property request; `instance` is what follows the KSPROPERTY (for pin properties the pin
    // id and a reserved word). *value_bytes: in the buffer size, out the IRP's Information.
    NTSTATUS property(ULONG verb, const GUID& set, ULONG id, const void* instance, ULONG instance_bytes, void* value,
                      ULONG* value_bytes);
    NTSTATUS pinProperty(ULONG verb, const GUID& set, ULONG id, ULONG pin, void* value, ULONG* value_bytes);
    // KSPROPERTY_PIN_DATAINTERSECTION with one client range: the format the miniport chooses.
    NTSTATUS intersect(ULONG pin, const KSDATARANGE* client, void* result, ULONG result_bytes, ULONG* written);
    // Enables an event on a pin; `event` is set each time it fires. *data names it until it is
    // disabled or the filter closes.
    NTSTATUS enableEvent(const GUID& set, ULONG id, ULONG pin, KEVENT* event, KSEVENTDATA** data);
    NTSTATUS disableEvent(KSEVENTDATA* data);
    // Opens a stream on a pin with a format (FormatSize bytes, followed by its attribute list
    // when flagged): a create relative to the filter's file.
    NTSTATUS createPin(ULONG pin, const KSDATAFORMAT* format, std::unique_ptr<KsPin>* pin_out);

private:
    KsFilter() = default;

    HANDLE handle_ = nullptr;  // kernel handle
    std::u16string name_;
    bool waveRt_ = false;
    std::vector<PinInfo> pins_;
    std::vector<std::unique_ptr<KSEVENTDATA>> events_;
};

// An open pin: a kernel handle to a file opened relative to its filter's. Its requests go to the
// driver's stream whatever happened to the device; after a removal the driver answers them.
class KsPin {
public:
    ~KsPin();  // closes the handle: the stream stops and frees its buffer
    KsPin(const KsPin&) = delete;
    KsPin& operator=(const KsPin&) = delete;

    // KSPROPERTY_CONNECTION_STATE; the library steps through the intermediate states.
    NTSTATUS setState(KSSTATE state);
    NTSTATUS getState(KSSTATE* state);
    // The cyclic buffer: with `notifications` 0 a polling buffer, else a packet buffer.
    NTSTATUS allocateBuffer(ULONG requested_bytes, ULONG notifications, uint8_t** buffer, ULONG* actual_bytes);
    NTSTATUS registerNotification(KEVENT* event);
    NTSTATUS unregisterNotification(KEVENT* event);
    NTSTATUS position(KSAUDIO_POSITION* position);
    NTSTATUS readPacket(ULONG* packet, ULONG64* performance_counter);
    NTSTATUS writePacket(ULONG packet, DWORD flags);
    NTSTATUS presentationPosition(KSAUDIO_PRESENTATION_POSITION* position);
    NTSTATUS packetCount(ULONG* count);
    NTSTATUS hwLatency(KSRTAUDIO_HWLATENCY* latency);
    // Any property of the pin; *value_bytes as for KsFilter::property.
    NTSTATUS property(ULONG verb, const GUID& set, ULONG id, const void* instance, ULONG instance_bytes, void* value,
                      ULONG* value_bytes);

private:
    friend class KsFilter;
    KsPin() = default;
    template <typename T>
    NTSTATUS get(const GUID& set, ULONG id, T* value);

    HANDLE handle_ = nullptr;  // kernel handle
};

}  // namespace pcl
