// Filter files: created for a subdevice's name, they answer property requests (the miniport's
// automation table first, then the pin properties port class answers from the descriptors) and
// enable and disable events in the port's event list.
#include <algorithm>
#include <cstring>
#include <new>

#include "platform/portcls/adapter_device.h"
#include "platform/portcls/ks_lock.h"
#include "platform/portcls/ks_objects.h"
#include "platform/portcls/ks_request.h"
#include "platform/portcls/port_base.h"

namespace pcl {

namespace {
// Pool tags are shown lowest byte first, which is why the literals are written backwards. Each
// block must be freed with the tag it was allocated with.
constexpr ULONG kFilterTag = 'iFcP';  // "PcFi"
constexpr ULONG kEventTag = 'vEcP';   // "PcEv"

// The next range of a pin's list, skipping the attribute list that follows a flagged range.
ULONG NextRange(const KSPIN_DESCRIPTOR& pin, ULONG index) {
    // The attribute list takes a slot of its own in DataRanges and is counted in DataRangesCount.
    // With a flagged range at 0, its attributes at 1 and a plain range at 2, the walk visits 0 and
    // 2 and ends at 3.
    return index + ((pin.DataRanges[index]->Flags & KSDATARANGE_ATTRIBUTES) != 0 ? 2 : 1);
}

// Given to CompleteProperty for requests a miniport handler answered; those answered here pass
// "port class" instead.
const char* NameOf(const FilterObject* filter) { return filter->adapter->self->Name; }

// The pin a KSP_PIN request names, or nullptr.
const PCPIN_DESCRIPTOR* PinOf(const FilterObject* filter, const KsPropertyRequest& request) {
    // Both words must be present although only the first is read. Intersect relies on this when it
    // subtracts them from the instance size.
    if (request.instanceBytes < 2 * sizeof(ULONG)) return nullptr;
    ULONG pin;
    std::memcpy(&pin, request.instance, sizeof pin);
    const PCFILTER_DESCRIPTOR* d = filter->port->Descriptor();
    return pin < d->PinCount ? &d->Pins[pin] : nullptr;
}

// Counts by port, so all open files of the same subdevice are included unless this_filter_only is
// set. With two filter files that each hold pin 0 open, the count is 1 for one file and 2 overall.
ULONG OpenPins(const FilterObject* filter, ULONG pin_id, bool this_filter_only) {
    return static_cast<ULONG>(std::count_if(filter->adapter->openPins.begin(), filter->adapter->openPins.end(),
                                            [&](const PinObject* p) {
                                                return p->filter->port == filter->port && p->pinId == pin_id &&
                                                       (!this_filter_only || p->filter == filter);
                                            }));
}

// DATAINTERSECTION: the KSP_PIN is followed by a KSMULTIPLE_ITEM of client ranges; the first
// that one of the pin's own ranges intersects gives the format, chosen by the miniport.
NTSTATUS Intersect(FilterObject* filter, const PCPIN_DESCRIPTOR& pin, const KsPropertyRequest& request,
                   ULONG* reported) {
    *reported = 0;
    const ULONG pin_id = static_cast<ULONG>(&pin - filter->port->Descriptor()->Pins);
    const auto* bytes = static_cast<const uint8_t*>(request.instance) + 2 * sizeof(ULONG);
    ULONG left = request.instanceBytes - static_cast<ULONG>(2 * sizeof(ULONG));
    KSMULTIPLE_ITEM list;
    if (left < sizeof list) return STATUS_INVALID_PARAMETER;
    std::memcpy(&list, bytes, sizeof list);
    if (list.Size < sizeof list || list.Size > left) return STATUS_INVALID_PARAMETER;
    bytes += sizeof list;
    left = list.Size - static_cast<ULONG>(sizeof list);
    for (ULONG n = 0; n < list.Count; ++n) {
        KSDATARANGE client;
        if (left < sizeof client) return STATUS_INVALID_PARAMETER;
        std::memcpy(&client, bytes, sizeof client);
        if (client.FormatSize < sizeof client || client.FormatSize > left) return STATUS_INVALID_PARAMETER;
        const KSPIN_DESCRIPTOR& ks = pin.KsPinDescriptor;
        for (ULONG i = 0; i < ks.DataRangesCount; i = NextRange(ks, i)) {
            ULONG written = 0;
            NTSTATUS status = filter->port->Miniport()->DataRangeIntersection(
                pin_id, reinterpret_cast<KSDATARANGE*>(const_cast<uint8_t*>(bytes)),
                ks.DataRanges[i], request.valueBytes, request.value, &written);
            if (status == STATUS_NOT_IMPLEMENTED || status == STATUS_NO_MATCH) continue;
            *reported = written;
            return status;
        }
        bytes += (client.FormatSize + 7) & ~7u;
        left -= std::min(left, (client.FormatSize + 7) & ~7u);
    }
    return STATUS_NO_MATCH;
}

template <typename T>
NTSTATUS Answer(const KsPropertyRequest& request, const T& value, ULONG* reported) {
    NTSTATUS status = CheckValueSize(request, sizeof value, reported);
    // Copies only on exactly STATUS_SUCCESS. Any other result of CheckValueSize, even one that is
    // not an error, is passed on with the value buffer left alone.
    if (status == STATUS_SUCCESS) std::memcpy(request.value, &value, sizeof value);
    return status;
}

// The pin properties the library answers itself (gets only).
NTSTATUS PinProperty(FilterObject* filter, const KsPropertyRequest& request, ULONG* reported) {
    *reported = 0;
    const ULONG id = request.property->Id;
    // Answered before the pin is looked up, because the number of pins concerns the filter and the
    // request need not name a valid pin.
    if (id == KSPROPERTY_PIN_CTYPES) return Answer(request, filter->port->Descriptor()->PinCount, reported);
    const PCPIN_DESCRIPTOR* pin = PinOf(filter, request);
    if (pin == nullptr) return STATUS_INVALID_PARAMETER;
    const KSPIN_DESCRIPTOR& ks = pin->KsPinDescriptor;
    const ULONG pin_id = static_cast<ULONG>(pin - filter->port->Descriptor()->Pins);
    switch (id) {
    case KSPROPERTY_PIN_CINSTANCES:
        // The first number is the limit from the descriptor, the second the pins open now through
        // this filter file; the global variant below counts across all files of the subdevice.
        return Answer(request, KSPIN_CINSTANCES{pin->MaxFilterInstanceCount, OpenPins(filter, pin_id, true)}, reported);
    case KSPROPERTY_PIN_GLOBALCINSTANCES:
        return Answer(request, KSPIN_CINSTANCES{pin->MaxGlobalInstanceCount, OpenPins(filter, pin_id, false)}, reported);
    case KSPROPERTY_PIN_DATAFLOW: return Answer(request, ks.DataFlow, reported);
    case KSPROPERTY_PIN_COMMUNICATION: return Answer(request, ks.Communication, reported);
    case KSPROPERTY_PIN_CATEGORY:
        // The client's ReadPins takes this status to mean that the pin has no category, so a
        // different one would make opening the filter fail.
        if (ks.Category == nullptr) return STATUS_NOT_FOUND;
        return Answer(request, *ks.Category, reported);
    case KSPROPERTY_PIN_NAME:  // the name GUID; clients look its friendly name up (media_categories.h)
        if (ks.Name == nullptr) return STATUS_NOT_FOUND;
        return Answer(request, *ks.Name, reported);
    case KSPROPERTY_PIN_DATAINTERSECTION: return Intersect(filter, *pin, request, reported);
    default: return STATUS_NOT_FOUND;
    }
}

NTSTATUS Property(FilterObject* filter, IRP* irp) {
    KsPropertyRequest request;
    if (NTSTATUS status = ReadPropertyRequest(irp, &request); !NT_SUCCESS(status)) return CompleteKsIrp(irp, status);
    const PCAUTOMATION_TABLE* table = filter->port->Descriptor()->AutomationTable;
    for (ULONG i = 0; table != nullptr && i < table->PropertyCount; ++i) {
        const PCPROPERTY_ITEM& item = table->Properties[i];
        if (*item.Set != request.property->Set || item.Id != request.property->Id) continue;
        // The first item that matches set and id settles the request. A verb it does not support
        // is refused here and does not fall through to the pin properties below, so a miniport's
        // item hides the library's own answer.
        if ((item.Flags & request.verb()) == 0 || item.Handler == nullptr)
            return CompleteKsIrp(irp, STATUS_INVALID_DEVICE_REQUEST);
        PCPROPERTY_REQUEST pc{filter->port->Miniport(), nullptr, KSFILTER_NODE, &item, request.verb(),
                              request.instanceBytes, request.instance, request.valueBytes, request.value, irp};
        NTSTATUS status = item.Handler(&pc);
        // ValueSize held the buffer size going in and is read again after the handler, which may
        // have changed it to the size of its answer.
        return CompleteProperty(irp, status, pc.ValueSize, NameOf(filter));
    }
    if (request.property->Set == KSPROPSETID_Pin && request.verb() == KSPROPERTY_TYPE_GET) {
        ULONG reported;
        // PinProperty sets reported to 0 before anything else, so it has a value on every path.
        NTSTATUS status = PinProperty(filter, request, &reported);
        return CompleteProperty(irp, status, reported, "port class");
    }
    return CompleteKsIrp(irp, STATUS_NOT_FOUND);
}

NTSTATUS EnableEvent(FilterObject* filter, IRP* irp) {
    const auto& params = IoGetCurrentIrpStackLocation(irp)->Parameters.DeviceIoControl;
    // The identifier comes in as the input buffer, while the client's KSEVENTDATA is passed as the
    // output buffer and reached through UserBuffer.
    if (params.InputBufferLength < sizeof(KSE_PIN) || params.OutputBufferLength < sizeof(KSEVENTDATA))
        return CompleteKsIrp(irp, STATUS_INVALID_BUFFER_SIZE);
    KSE_PIN identifier;
    std::memcpy(&identifier, params.Type3InputBuffer, sizeof identifier);
    const auto* data = static_cast<const KSEVENTDATA*>(irp->UserBuffer);
    // Only kernel-mode clients name an event object; programs would pass a handle.
    if (irp->RequestorMode != KernelMode || data->NotificationType != KSEVENTF_EVENT_OBJECT)
        return CompleteKsIrp(irp, STATUS_NOT_IMPLEMENTED);
    const PCAUTOMATION_TABLE* table = filter->port->Descriptor()->AutomationTable;
    for (ULONG i = 0; table != nullptr && i < table->EventCount; ++i) {
        const PCEVENT_ITEM& item = table->Events[i];
        if (*item.Set != identifier.Event.Set || item.Id != identifier.Event.Id) continue;
        // The entry comes from nonpaged pool so that it can be touched at raised IRQL, where paged
        // memory must not be used.
        auto* added = static_cast<KSEVENT_ENTRY*>(ExAllocatePoolWithTag(NonPagedPoolNx, sizeof(KSEVENT_ENTRY), kEventTag));
        if (added == nullptr) return CompleteKsIrp(irp, STATUS_INSUFFICIENT_RESOURCES);
        *added = KSEVENT_ENTRY{nullptr, data->EventObject.Event, item.Set[0], item.Id, identifier.PinId, KSFILTER_NODE};
        PCEVENT_REQUEST request{filter->port->Miniport(), nullptr, KSFILTER_NODE, &item, added, PCEVENT_VERB_ADD, irp};
        NTSTATUS status = item.Handler(&request);
        if (!NT_SUCCESS(status)) {
            // The handler may have put the entry in the port's list before it failed, so it is
            // taken out before its memory is freed.
            filter->port->RemoveEvent(added);
            ExFreePoolWithTag(added, kEventTag);
            return CompleteKsIrp(irp, status);
        }
        // The client's address is kept only as a key for DisableEvent; the entry beside it is what
        // has to be removed and freed later.
        filter->events.push_back({data, added});
        return CompleteKsIrp(irp, STATUS_SUCCESS);
    }
    return CompleteKsIrp(irp, STATUS_NOT_FOUND);
}

// The entry leaves the port's list before it is freed, or the list would point to freed memory.
// The record in filter->events is left to the caller, since CloseFilter is iterating over that
// vector when it calls this.
void Disable(FilterObject* filter, const EnabledEvent& event) {
    filter->port->RemoveEvent(event.entry);
    ExFreePoolWithTag(event.entry, kEventTag);
}

NTSTATUS DisableEvent(FilterObject* filter, IRP* irp) {
    const auto& params = IoGetCurrentIrpStackLocation(irp)->Parameters.DeviceIoControl;
    if (params.InputBufferLength < sizeof(KSEVENTDATA)) return CompleteKsIrp(irp, STATUS_INVALID_BUFFER_SIZE);
    // Matches on the address alone; the contents of the buffer are not read. It must therefore be
    // the same KSEVENTDATA that enabled the event, not a copy.
    auto it = std::find_if(filter->events.begin(), filter->events.end(),
                           [&](const EnabledEvent& e) { return e.data == params.Type3InputBuffer; });
    if (it == filter->events.end()) return CompleteKsIrp(irp, STATUS_NOT_FOUND);
    // Comes before the erase, because the reference into the vector is no longer valid after it.
    Disable(filter, *it);
    filter->events.erase(it);
    return CompleteKsIrp(irp, STATUS_SUCCESS);
}

}  // namespace

NTSTATUS CreateFilter(AdapterDevice* adapter, const UNICODE_STRING& name, FILE_OBJECT* file) {
    // Length is in bytes and the buffer need not be terminated, so a Length of 8 gives a name of 4
    // characters.
    std::u16string wanted(name.Buffer, name.Length / sizeof(WCHAR));
    KsLock lock;
    for (const Subdevice& subdevice : adapter->subdevices) {
        if (subdevice.name != wanted) continue;
        void* memory = ExAllocatePoolWithTag(NonPagedPoolNx, sizeof(FilterObject), kFilterTag);
        if (memory == nullptr) return STATUS_INSUFFICIENT_RESOURCES;
        // Built in place in pool memory, so CloseFilter has to run the destructor by hand before
        // it frees the block.
        auto* filter = new (memory) FilterObject{KsObjectKind::Filter, adapter, subdevice.port, {}};
        // Keeps the port alive while this file is open, even if the subdevice is unregistered
        // meanwhile. ReleasePort in CloseFilter gives the reference back.
        static_cast<ISubdevice*>(subdevice.port)->AddRef();
        adapter->openFilters.push_back(filter);
        file->FsContext2 = filter;
        return STATUS_SUCCESS;
    }
    return STATUS_OBJECT_NAME_NOT_FOUND;
}

NTSTATUS FilterIoControl(FilterObject* filter, IRP* irp) {
    // Held for the whole request, including the calls into the miniport's handlers. The functions
    // below use the open-pin list, the event list and Descriptor() without locking or testing for
    // null, so they must be reached through here.
    KsLock lock;
    // Once its subdevice is unregistered the filter has no miniport to ask.
    if (filter->port->Descriptor() == nullptr) return CompleteKsIrp(irp, STATUS_DEVICE_REMOVED);
    switch (IoGetCurrentIrpStackLocation(irp)->Parameters.DeviceIoControl.IoControlCode) {
    case IOCTL_KS_PROPERTY: return Property(filter, irp);
    case IOCTL_KS_ENABLE_EVENT: return EnableEvent(filter, irp);
    case IOCTL_KS_DISABLE_EVENT: return DisableEvent(filter, irp);
    default: return CompleteKsIrp(irp, STATUS_INVALID_DEVICE_REQUEST);
    }
}

void CloseFilter(FilterObject* filter) {
    KsLock lock;
    // Taken off the adapter's list first, so that nobody who walks the list under the lock finds a
    // filter that is partly torn down.
    std::erase(filter->adapter->openFilters, filter);
    for (const EnabledEvent& event : filter->events) Disable(filter, event);
    // Must follow the events, because disabling them calls into the port and this may drop its
    // last reference.
    ReleasePort(filter->port);
    filter->~FilterObject();
    ExFreePoolWithTag(filter, kFilterTag);
}

}  // namespace pcl
