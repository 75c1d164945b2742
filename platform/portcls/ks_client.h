// The kernel-streaming client side of the machine: what the audio engine uses to find filters,
// read their pins, send property and event requests that reach the miniports, and run WaveRT
// pins. Every call serialises with Plug and Play through KsLock; once the device stops or goes,
// open filters and pins answer STATUS_DEVICE_REMOVED and hold nothing of the driver.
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
    DEVICE_OBJECT* device;  // the adapter's device object
    std::u16string name;    // the subdevice name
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

class KsFilter {
public:
    static NTSTATUS Open(const FilterId& id, std::unique_ptr<KsFilter>* filter);
    ~KsFilter();
    KsFilter(const KsFilter&) = delete;
    KsFilter& operator=(const KsFilter&) = delete;

    const std::u16string& name() const { return name_; }
    bool waveRt() const { return waveRt_; }
    const std::vector<PinInfo>& pins() const { return pins_; }

    // A property request; `instance` is what follows the KSPROPERTY (for pin properties the pin
    // id and a reserved word). *value_bytes: in the buffer size, out what the handler reported.
    NTSTATUS property(ULONG verb, const GUID& set, ULONG id, const void* instance, ULONG instance_bytes, void* value,
                      ULONG* value_bytes);
    NTSTATUS pinProperty(ULONG verb, const GUID& set, ULONG id, ULONG pin, void* value, ULONG* value_bytes);
    // The miniport's answer for a client range against each of the pin's own ranges in turn.
    NTSTATUS intersect(ULONG pin, const KSDATARANGE* client, void* result, ULONG result_bytes, ULONG* written);
    // Enables an event on a pin; `event` is set each time it fires. The entry stays valid until
    // disabled or the filter closes.
    NTSTATUS enableEvent(const GUID& set, ULONG id, ULONG pin, KEVENT* event, KSEVENT_ENTRY** entry);
    NTSTATUS disableEvent(KSEVENT_ENTRY* entry);
    // Opens a stream on a pin with a format (followed by its attribute list when flagged).
    NTSTATUS createPin(ULONG pin, const KSDATAFORMAT* format, std::unique_ptr<KsPin>* pin_out);

    void retire();  // with KsLock held: the device stops; drops everything of the driver

private:
    KsFilter() = default;
    void disableAllEvents();
    NTSTATUS enter();  // STATUS_DEVICE_REMOVED once retired

    AdapterDevice* adapter_ = nullptr;  // null once retired
    ISubdevice* subdevice_ = nullptr;   // counted
    std::u16string name_;
    bool waveRt_ = false;
    std::vector<PinInfo> pins_;
    std::vector<KSEVENT_ENTRY*> events_;
};

class KsPin {
public:
    ~KsPin();
    KsPin(const KsPin&) = delete;
    KsPin& operator=(const KsPin&) = delete;

    // Steps through the intermediate states as the system does (stop, acquire, pause, run).
    NTSTATUS setState(KSSTATE state);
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

    void retire();  // with KsLock held: stops and frees the stream

private:
    friend class KsFilter;
    KsPin() = default;
    NTSTATUS enter();
    void closeStream();

    AdapterDevice* adapter_ = nullptr;
    const KsFilter* filter_ = nullptr;  // the filter instance it was made on, compared only
    const ISubdevice* subdevice_ = nullptr;
    ULONG pinId_ = 0;
    IMiniportWaveRTStream* stream_ = nullptr;
    IPortWaveRTStream* pages_ = nullptr;
    MDL* mdl_ = nullptr;
    ULONG bufferBytes_ = 0;
    bool notifying_ = false;
    KSSTATE state_ = KSSTATE_STOP;
    std::vector<KEVENT*> events_;
};

}  // namespace pcl
