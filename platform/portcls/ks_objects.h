// The objects port class makes for the files clients open on an adapter device: a filter for a
// create naming a subdevice, a pin for a create on a filter's file naming KSSTRING_Pin. Each
// lives in pool and hangs off its file object (FsContext: the adapter, as for every file the
// library opens; FsContext2: the object) until the file's close, whatever happened to the
// device meanwhile: once the subdevice is unregistered (stop, surprise removal) a filter answers
// STATUS_DEVICE_REMOVED itself, while a pin's requests still go to its miniport stream, which
// must cope with a device that is gone.
#pragma once

#include <vector>

#include "platform/portcls/portcls.h"

namespace pcl {

struct AdapterDevice;
class PortBase;

enum class KsObjectKind : ULONG { Filter = 0x746C6946, Pin = 0x6E6950 };  // "Filt", "Pin"

struct EnabledEvent {
    const KSEVENTDATA* data;  // the client's, naming the event at disable
    KSEVENT_ENTRY* entry;     // pool, in the port's event list
};

// All fields are guarded by KsLock.
struct FilterObject {
    KsObjectKind kind;
    AdapterDevice* adapter;
    PortBase* port;  // counted; its miniport is gone once the subdevice is unregistered
    std::vector<EnabledEvent> events;
};

struct PinObject {
    KsObjectKind kind;
    FilterObject* filter;  // outlives the pin: the pin's file references the filter's
    ULONG pinId;
    IMiniportWaveRTStream* stream;  // counted
    IPortWaveRTStream* pages;       // counted
    MDL* mdl;                       // the cyclic buffer, when allocated
    ULONG bufferBytes;
    bool notifying;                 // the buffer came with notifications
    KSSTATE state;
    std::vector<KEVENT*> notificationEvents;
};

// IRP_MJ_CREATE naming a subdevice (`name` without a leading backslash) / a pin on `filter`.
NTSTATUS CreateFilter(AdapterDevice* adapter, const UNICODE_STRING& name, FILE_OBJECT* file);
NTSTATUS CreatePin(FilterObject* filter, const UNICODE_STRING& name, FILE_OBJECT* file);
// IRP_MJ_DEVICE_CONTROL on a filter's or a pin's file; completes the IRP.
NTSTATUS FilterIoControl(FilterObject* filter, IRP* irp);
NTSTATUS PinIoControl(PinObject* pin, IRP* irp);
// IRP_MJ_CLOSE: drops everything the object holds and frees it.
void CloseFilter(FilterObject* filter);
void ClosePin(PinObject* pin);

}  // namespace pcl
