#include "platform/portcls/adapter_device.h"
#include "platform/nt/verifier.h"
#include "platform/portcls/ks_client.h"
#include "platform/portcls/ks_lock.h"
#include "platform/portcls/port_base.h"

namespace pcl {

namespace {
constexpr ULONG kEventTag = 'vEcP';  // "PcEv"

// The next range of a pin's list, skipping the attribute list that follows a flagged range.
ULONG NextRange(const KSPIN_DESCRIPTOR& pin, ULONG index) {
    return index + ((pin.DataRanges[index]->Flags & KSDATARANGE_ATTRIBUTES) != 0 ? 2 : 1);
}

// What kernel streaming checks before a pin's creation reaches the miniport: a format at least
// as long as its header, whose major format, subformat and specifier are those of one of the
// pin's ranges, and which carries an attribute list only when that range accepts one.
bool FormatFitsARange(const KSPIN_DESCRIPTOR& pin, const KSDATAFORMAT* format) {
    if (format == nullptr || format->FormatSize < sizeof(KSDATAFORMAT)) return false;
    for (ULONG i = 0; i < pin.DataRangesCount; i = NextRange(pin, i)) {
        const KSDATARANGE& range = *pin.DataRanges[i];
        if (range.MajorFormat != format->MajorFormat || range.SubFormat != format->SubFormat ||
            range.Specifier != format->Specifier)
            continue;
        if ((format->Flags & KSDATAFORMAT_ATTRIBUTES) && !(range.Flags & KSDATARANGE_ATTRIBUTES)) continue;
        return true;
    }
    return false;
}
}  // namespace

NTSTATUS KsFilter::Open(const FilterId& id, std::unique_ptr<KsFilter>* filter) {
    KsLock lock;
    for (AdapterDevice* adapter : AdapterDevices()) {
        if (adapter->self != id.device) continue;
        for (const Subdevice& subdevice : adapter->subdevices) {
            if (subdevice.name != id.name) continue;
            std::unique_ptr<KsFilter> opened(new KsFilter());
            opened->adapter_ = adapter;
            opened->subdevice_ = subdevice.port;
            opened->subdevice_->AddRef();
            opened->name_ = id.name;
            opened->waveRt_ = subdevice.port->IsWaveRt();
            const PCFILTER_DESCRIPTOR* d = subdevice.port->Descriptor();
            for (ULONG i = 0; i < d->PinCount; ++i) {
                const PCPIN_DESCRIPTOR& p = d->Pins[i];
                const KSPIN_DESCRIPTOR& ks = p.KsPinDescriptor;
                opened->pins_.push_back({ks.DataFlow, ks.Communication, ks.Category != nullptr ? *ks.Category : GUID{},
                                         ks.Name != nullptr ? *ks.Name : GUID{}, p.MaxFilterInstanceCount});
            }
            adapter->openFilters.push_back(opened.get());
            *filter = std::move(opened);
            return STATUS_SUCCESS;
        }
    }
    return STATUS_OBJECT_NAME_NOT_FOUND;
}

KsFilter::~KsFilter() {
    KsLock lock;
    if (adapter_ == nullptr) return;
    std::erase(adapter_->openFilters, this);
    retire();
}

void KsFilter::retire() {
    nt::DriverScope scope(adapter_->self->DriverObject);
    disableAllEvents();
    SafeRelease(subdevice_);
    adapter_ = nullptr;
}

NTSTATUS KsFilter::enter() { return adapter_ == nullptr ? STATUS_DEVICE_REMOVED : STATUS_SUCCESS; }

NTSTATUS KsFilter::property(ULONG verb, const GUID& set, ULONG id, const void* instance, ULONG instance_bytes,
                            void* value, ULONG* value_bytes) {
    KsLock lock;
    if (NTSTATUS status = enter(); !NT_SUCCESS(status)) return status;
    nt::DriverScope scope(adapter_->self->DriverObject);
    const PCAUTOMATION_TABLE* table = subdevice_->Descriptor()->AutomationTable;
    for (ULONG i = 0; table != nullptr && i < table->PropertyCount; ++i) {
        const PCPROPERTY_ITEM& item = table->Properties[i];
        if (*item.Set != set || item.Id != id) continue;
        if ((item.Flags & verb) == 0 || item.Handler == nullptr) return STATUS_INVALID_DEVICE_REQUEST;
        PCPROPERTY_REQUEST request{subdevice_->Miniport(), nullptr, KSFILTER_NODE, &item, verb, instance_bytes,
                                   const_cast<void*>(instance), *value_bytes, value, nullptr};
        const ULONG given = *value_bytes;
        NTSTATUS status = item.Handler(&request);
        // As kernel streaming returns it: the size written, the size needed after a zero-length
        // query (STATUS_BUFFER_OVERFLOW), and no size after a failure. A handler that reports
        // more than the buffer holds on success has written past it.
        if (NT_SUCCESS(status) && request.ValueSize > given)
            nt::VerifierViolation("property handler of %s reported %u bytes in a %u-byte buffer", adapter_->self->Name,
                                  request.ValueSize, given);
        *value_bytes = NT_ERROR(status) ? 0 : request.ValueSize;
        return status;
    }
    return STATUS_NOT_FOUND;
}

NTSTATUS KsFilter::pinProperty(ULONG verb, const GUID& set, ULONG id, ULONG pin, void* value, ULONG* value_bytes) {
    ULONG instance[2] = {pin, 0};
    return property(verb, set, id, instance, sizeof instance, value, value_bytes);
}

NTSTATUS KsFilter::intersect(ULONG pin, const KSDATARANGE* client, void* result, ULONG result_bytes, ULONG* written) {
    KsLock lock;
    if (NTSTATUS status = enter(); !NT_SUCCESS(status)) return status;
    nt::DriverScope scope(adapter_->self->DriverObject);
    const PCFILTER_DESCRIPTOR* d = subdevice_->Descriptor();
    if (pin >= d->PinCount) return STATUS_INVALID_PARAMETER;
    const KSPIN_DESCRIPTOR& ks = d->Pins[pin].KsPinDescriptor;
    for (ULONG i = 0; i < ks.DataRangesCount; i = NextRange(ks, i)) {
        *written = 0;
        NTSTATUS status = subdevice_->Miniport()->DataRangeIntersection(
            pin, const_cast<KSDATARANGE*>(client), const_cast<KSDATARANGE*>(ks.DataRanges[i]), result_bytes, result,
            written);
        if (status != STATUS_NOT_IMPLEMENTED && status != STATUS_NO_MATCH) return status;
    }
    return STATUS_NO_MATCH;
}

NTSTATUS KsFilter::enableEvent(const GUID& set, ULONG id, ULONG pin, KEVENT* event, KSEVENT_ENTRY** entry) {
    KsLock lock;
    if (NTSTATUS status = enter(); !NT_SUCCESS(status)) return status;
    nt::DriverScope scope(adapter_->self->DriverObject);
    const PCAUTOMATION_TABLE* table = subdevice_->Descriptor()->AutomationTable;
    for (ULONG i = 0; table != nullptr && i < table->EventCount; ++i) {
        const PCEVENT_ITEM& item = table->Events[i];
        if (*item.Set != set || item.Id != id) continue;
        auto* added = static_cast<KSEVENT_ENTRY*>(ExAllocatePoolWithTag(NonPagedPoolNx, sizeof(KSEVENT_ENTRY), kEventTag));
        if (added == nullptr) return STATUS_INSUFFICIENT_RESOURCES;
        *added = KSEVENT_ENTRY{nullptr, event, set, id, pin, KSFILTER_NODE};
        PCEVENT_REQUEST request{subdevice_->Miniport(), nullptr, KSFILTER_NODE, &item, added, PCEVENT_VERB_ADD, nullptr};
        NTSTATUS status = item.Handler(&request);
        if (!NT_SUCCESS(status)) {
            subdevice_->RemoveEvent(added);
            ExFreePoolWithTag(added, kEventTag);
            return status;
        }
        events_.push_back(added);
        *entry = added;
        return STATUS_SUCCESS;
    }
    return STATUS_NOT_FOUND;
}

NTSTATUS KsFilter::disableEvent(KSEVENT_ENTRY* entry) {
    KsLock lock;
    if (NTSTATUS status = enter(); !NT_SUCCESS(status)) return status;
    if (std::erase(events_, entry) == 0) return STATUS_NOT_FOUND;
    nt::DriverScope scope(adapter_->self->DriverObject);
    subdevice_->RemoveEvent(entry);
    ExFreePoolWithTag(entry, kEventTag);
    return STATUS_SUCCESS;
}

void KsFilter::disableAllEvents() {
    for (KSEVENT_ENTRY* entry : events_) {
        subdevice_->RemoveEvent(entry);
        ExFreePoolWithTag(entry, kEventTag);
    }
    events_.clear();
}

NTSTATUS KsFilter::createPin(ULONG pin, const KSDATAFORMAT* format, std::unique_ptr<KsPin>* pin_out) {
    KsLock lock;
    if (NTSTATUS status = enter(); !NT_SUCCESS(status)) return status;
    nt::DriverScope scope(adapter_->self->DriverObject);
    const PCFILTER_DESCRIPTOR* d = subdevice_->Descriptor();
    if (pin >= d->PinCount) return STATUS_INVALID_PARAMETER;
    if (!FormatFitsARange(d->Pins[pin].KsPinDescriptor, format)) return STATUS_NO_MATCH;
    // A pin factory's instance counts bound its pins on one filter instance and on all of them
    // (0: the pin cannot be instantiated, ULONG(-1): no limit).
    ULONG on_filter = 0, everywhere = 0;
    for (const KsPin* open : adapter_->openPins) {
        if (open->subdevice_ != subdevice_ || open->pinId_ != pin) continue;
        ++everywhere;
        on_filter += open->filter_ == this;
    }
    if (on_filter >= d->Pins[pin].MaxFilterInstanceCount || everywhere >= d->Pins[pin].MaxGlobalInstanceCount)
        return STATUS_INSUFFICIENT_RESOURCES;
    BOOLEAN capture = d->Pins[pin].KsPinDescriptor.DataFlow == KSPIN_DATAFLOW_OUT;
    std::unique_ptr<KsPin> created(new KsPin());
    NTSTATUS status = subdevice_->NewPin(pin, capture, const_cast<KSDATAFORMAT*>(format), &created->stream_, &created->pages_);
    if (!NT_SUCCESS(status)) return status;
    created->adapter_ = adapter_;
    created->filter_ = this;
    created->subdevice_ = subdevice_;
    created->pinId_ = pin;
    adapter_->openPins.push_back(created.get());
    *pin_out = std::move(created);
    return STATUS_SUCCESS;
}

}  // namespace pcl
