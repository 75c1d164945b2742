// Pin files: created on a filter's file with a KSPIN_CONNECT and a format, checked here as
// kernel streaming checks them before the miniport sees them; their property requests (state,
// position, the WaveRT buffer, notifications and packets) go to the miniport's stream.
#include <algorithm>
#include <cstring>
#include <new>

#include "platform/machine/scheduler.h"
#include "platform/portcls/adapter_device.h"
#include "platform/portcls/ks_lock.h"
#include "platform/portcls/ks_objects.h"
#include "platform/portcls/ks_request.h"
#include "platform/portcls/port_base.h"

namespace pcl {

namespace {
constexpr ULONG kPinTag = 'iPcP';      // "PcPi"
constexpr ULONG kConnectTag = 'oCcP';  // "PcCo"

template <typename Interface>
Interface* Query(IUnknown* unknown, REFIID iid) {
    Interface* found = nullptr;
    unknown->QueryInterface(iid, reinterpret_cast<PVOID*>(&found));
    return found;
}

ULONG NextRange(const KSPIN_DESCRIPTOR& pin, ULONG index) {
    return index + ((pin.DataRanges[index]->Flags & KSDATARANGE_ATTRIBUTES) != 0 ? 2 : 1);
}

// What kernel streaming checks before a pin's creation reaches the miniport: a format whose
// header fits, whose major format, subformat and specifier are those of one of the pin's ranges,
// and which carries an attribute list only when that range accepts one.
bool FormatFitsARange(const KSPIN_DESCRIPTOR& pin, const KSDATAFORMAT* format) {
    if (format->FormatSize < sizeof(KSDATAFORMAT)) return false;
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

// The format and its attribute list lie within the `bytes` the create carried after the
// connect structure.
bool FormatWithinRequest(const KSDATAFORMAT* format, ULONG bytes) {
    if (format->FormatSize > bytes) return false;
    if (!(format->Flags & KSDATAFORMAT_ATTRIBUTES)) return true;
    ULONG at = (format->FormatSize + 7) & ~7u;  // the list starts 8-byte aligned
    KSMULTIPLE_ITEM list;
    if (at > bytes || bytes - at < sizeof list) return false;
    std::memcpy(&list, reinterpret_cast<const uint8_t*>(format) + at, sizeof list);
    return list.Size >= sizeof list && list.Size <= bytes - at;
}

// Stop, drop the notification events and the buffer, then the stream.
void CloseStream(PinObject* pin) {
    while (pin->state != KSSTATE_STOP) {
        pin->state = static_cast<KSSTATE>(pin->state - 1);
        pin->stream->SetState(pin->state);
    }
    if (auto* notification = Query<IMiniportWaveRTStreamNotification>(pin->stream, IID_IMiniportWaveRTStreamNotification)) {
        for (KEVENT* event : pin->notificationEvents) notification->UnregisterNotificationEvent(event);
        if (pin->mdl != nullptr && pin->notifying) notification->FreeBufferWithNotification(pin->mdl, pin->bufferBytes);
        notification->Release();
    }
    if (pin->mdl != nullptr && !pin->notifying) pin->stream->FreeAudioBuffer(pin->mdl, pin->bufferBytes);
    pin->notificationEvents.clear();
    pin->mdl = nullptr;
    SafeRelease(pin->stream);
    SafeRelease(pin->pages);
}

template <typename T>
NTSTATUS Answer(const KsPropertyRequest& request, const T& value, ULONG* reported) {
    NTSTATUS status = CheckValueSize(request, sizeof value, reported);
    if (status == STATUS_SUCCESS) std::memcpy(request.value, &value, sizeof value);
    return status;
}

// The whole input as the property's own structure (the KSPROPERTY and what follows), or null
// when the input is shorter.
template <typename T>
const T* InputAs(const KsPropertyRequest& request) {
    return sizeof(KSPROPERTY) + request.instanceBytes >= sizeof(T) ? reinterpret_cast<const T*>(request.property)
                                                                   : nullptr;
}

NTSTATUS SetState(PinObject* pin, KSSTATE state) {
    if (state > KSSTATE_RUN) return STATUS_INVALID_PARAMETER;
    while (pin->state != state) {  // through the intermediate states, as kernel streaming does
        KSSTATE next = static_cast<KSSTATE>(state > pin->state ? pin->state + 1 : pin->state - 1);
        NTSTATUS status = pin->stream->SetState(next);
        if (!NT_SUCCESS(status)) return status;
        pin->state = next;
    }
    return STATUS_SUCCESS;
}

NTSTATUS AllocateBuffer(PinObject* pin, const KsPropertyRequest& request, ULONG* reported) {
    *reported = 0;
    bool notifying = request.property->Id == KSPROPERTY_RTAUDIO_BUFFER_WITH_NOTIFICATION;
    ULONG requested, notifications = 0;
    if (notifying) {
        const auto* in = InputAs<KSRTAUDIO_BUFFER_PROPERTY_WITH_NOTIFICATION>(request);
        if (in == nullptr) return STATUS_INVALID_BUFFER_SIZE;
        requested = in->RequestedBufferSize;
        notifications = in->NotificationCount;
    } else {
        const auto* in = InputAs<KSRTAUDIO_BUFFER_PROPERTY>(request);
        if (in == nullptr) return STATUS_INVALID_BUFFER_SIZE;
        requested = in->RequestedBufferSize;
    }
    NTSTATUS status = CheckValueSize(request, sizeof(KSRTAUDIO_BUFFER), reported);
    if (status != STATUS_SUCCESS) return status;
    *reported = 0;
    if (pin->mdl != nullptr) return STATUS_INVALID_DEVICE_REQUEST;  // one buffer per pin
    ULONG offset = 0, actual = 0;
    MEMORY_CACHING_TYPE cache;
    MDL* mdl = nullptr;
    if (!notifying) {
        status = pin->stream->AllocateAudioBuffer(requested, &mdl, &actual, &offset, &cache);
    } else {
        auto* notification = Query<IMiniportWaveRTStreamNotification>(pin->stream, IID_IMiniportWaveRTStreamNotification);
        if (notification == nullptr) return STATUS_NOT_SUPPORTED;
        status = notification->AllocateBufferWithNotification(notifications, requested, &mdl, &actual, &offset, &cache);
        notification->Release();
    }
    if (!NT_SUCCESS(status)) return status;
    pin->mdl = mdl;
    pin->bufferBytes = actual;
    pin->notifying = notifying;
    // The client is in the kernel: its view is the system mapping.
    return Answer(request, KSRTAUDIO_BUFFER{static_cast<uint8_t*>(mdl->MappedSystemVa) + offset, actual, FALSE}, reported);
}

NTSTATUS Notification(PinObject* pin, const KsPropertyRequest& request, bool add) {
    const auto* in = InputAs<KSRTAUDIO_NOTIFICATION_EVENT_PROPERTY>(request);
    if (in == nullptr) return STATUS_INVALID_BUFFER_SIZE;
    auto* event = static_cast<KEVENT*>(in->NotificationEvent);
    auto* notification = Query<IMiniportWaveRTStreamNotification>(pin->stream, IID_IMiniportWaveRTStreamNotification);
    if (notification == nullptr) return STATUS_NOT_SUPPORTED;
    NTSTATUS status = add ? notification->RegisterNotificationEvent(event) : notification->UnregisterNotificationEvent(event);
    notification->Release();
    if (add && NT_SUCCESS(status)) pin->notificationEvents.push_back(event);
    if (!add) std::erase(pin->notificationEvents, event);
    return status;
}

template <typename Call>
NTSTATUS WithOutput(PinObject* pin, Call call) {
    auto* output = Query<IMiniportWaveRTOutputStream>(pin->stream, IID_IMiniportWaveRTOutputStream);
    if (output == nullptr) return STATUS_NOT_SUPPORTED;
    NTSTATUS status = call(output);
    output->Release();
    return status;
}

// A value the stream computes: sized first, then asked for.
template <typename T, typename Get>
NTSTATUS GetValue(const KsPropertyRequest& request, ULONG* reported, Get get) {
    NTSTATUS status = CheckValueSize(request, sizeof(T), reported);
    if (status != STATUS_SUCCESS) return status;
    T value{};
    status = get(&value);
    if (!NT_SUCCESS(status)) return status;
    std::memcpy(request.value, &value, sizeof value);
    return status;
}

NTSTATUS RtAudioProperty(PinObject* pin, const KsPropertyRequest& request, ULONG* reported) {
    *reported = 0;
    switch (request.property->Id) {
    case KSPROPERTY_RTAUDIO_BUFFER:
    case KSPROPERTY_RTAUDIO_BUFFER_WITH_NOTIFICATION: return AllocateBuffer(pin, request, reported);
    case KSPROPERTY_RTAUDIO_REGISTER_NOTIFICATION_EVENT: return Notification(pin, request, true);
    case KSPROPERTY_RTAUDIO_UNREGISTER_NOTIFICATION_EVENT: return Notification(pin, request, false);
    case KSPROPERTY_RTAUDIO_HWLATENCY:
        return GetValue<KSRTAUDIO_HWLATENCY>(request, reported, [&](KSRTAUDIO_HWLATENCY* latency) {
            pin->stream->GetHWLatency(latency);
            return STATUS_SUCCESS;
        });
    case KSPROPERTY_RTAUDIO_PACKETCOUNT:
        return GetValue<ULONG>(request, reported, [&](ULONG* count) {
            return WithOutput(pin, [&](IMiniportWaveRTOutputStream* o) { return o->GetPacketCount(count); });
        });
    case KSPROPERTY_RTAUDIO_PRESENTATION_POSITION:
        return GetValue<KSAUDIO_PRESENTATION_POSITION>(request, reported, [&](KSAUDIO_PRESENTATION_POSITION* position) {
            return WithOutput(pin, [&](IMiniportWaveRTOutputStream* o) {
                return o->GetOutputStreamPresentationPosition(position);
            });
        });
    case KSPROPERTY_RTAUDIO_GETREADPACKET:
        return GetValue<KSRTAUDIO_GETREADPACKET_INFO>(request, reported, [&](KSRTAUDIO_GETREADPACKET_INFO* info) {
            auto* input = Query<IMiniportWaveRTInputStream>(pin->stream, IID_IMiniportWaveRTInputStream);
            if (input == nullptr) return STATUS_NOT_SUPPORTED;
            NTSTATUS status = input->GetReadPacket(&info->PacketNumber, &info->Flags, &info->PerformanceCounterValue,
                                                   &info->MoreData);
            input->Release();
            return status;
        });
    case KSPROPERTY_RTAUDIO_SETWRITEPACKET: {
        if (request.valueBytes < sizeof(KSRTAUDIO_SETWRITEPACKET_INFO)) return STATUS_BUFFER_TOO_SMALL;
        KSRTAUDIO_SETWRITEPACKET_INFO info;
        std::memcpy(&info, request.value, sizeof info);
        return WithOutput(pin, [&](IMiniportWaveRTOutputStream* o) {
            return o->SetWritePacket(info.PacketNumber, info.Flags, info.EosPacketLength);
        });
    }
    default: return STATUS_NOT_FOUND;
    }
}

// Windows' WaveRT port asks a stream's position at PASSIVE_LEVEL or DISPATCH_LEVEL, as the
// miniport interface documents. Here every other query on average, drawn from the machine's
// seed, runs at DISPATCH_LEVEL: a miniport that waits or enters pageable code there is stopped
// by the verifier, whichever level the client's request came at.
NTSTATUS AskPosition(IMiniportWaveRTStream* stream, KSAUDIO_POSITION* position) {
    const bool raise = machine::Scheduler::current().random() % 2 == 0;
    KIRQL irql = PASSIVE_LEVEL;
    if (raise) KeRaiseIrql(DISPATCH_LEVEL, &irql);
    NTSTATUS status = stream->GetPosition(position);
    if (raise) KeLowerIrql(irql);
    return status;
}

NTSTATUS PinProperty(PinObject* pin, const KsPropertyRequest& request, ULONG* reported) {
    *reported = 0;
    const GUID& set = request.property->Set;
    const ULONG id = request.property->Id;
    const ULONG verb = request.verb();
    if (set == KSPROPSETID_Connection && id == KSPROPERTY_CONNECTION_STATE) {
        if (verb == KSPROPERTY_TYPE_GET) return Answer(request, pin->state, reported);
        if (verb != KSPROPERTY_TYPE_SET) return STATUS_INVALID_DEVICE_REQUEST;
        if (request.valueBytes < sizeof(KSSTATE)) return STATUS_BUFFER_TOO_SMALL;
        KSSTATE state;
        std::memcpy(&state, request.value, sizeof state);
        return SetState(pin, state);
    }
    if (set == KSPROPSETID_Audio && id == KSPROPERTY_AUDIO_POSITION && verb == KSPROPERTY_TYPE_GET)
        return GetValue<KSAUDIO_POSITION>(request, reported,
                                          [&](KSAUDIO_POSITION* position) { return AskPosition(pin->stream, position); });
    if (set == KSPROPSETID_RtAudio) return RtAudioProperty(pin, request, reported);
    return STATUS_NOT_FOUND;
}

}  // namespace

NTSTATUS CreatePin(FilterObject* filter, const UNICODE_STRING& name, FILE_OBJECT* file) {
    // The name: KSSTRING_Pin, a backslash, then the connect structure and the format.
    constexpr size_t kPrefix = sizeof(KSSTRING_Pin) / sizeof(WCHAR) - 1;
    const size_t chars = name.Length / sizeof(WCHAR);
    if (chars < kPrefix + 1 || std::char_traits<char16_t>::compare(name.Buffer, KSSTRING_Pin, kPrefix) != 0 ||
        name.Buffer[kPrefix] != u'\\')
        return STATUS_OBJECT_NAME_NOT_FOUND;
    const ULONG bytes = name.Length - static_cast<ULONG>((kPrefix + 1) * sizeof(WCHAR));
    if (bytes < sizeof(KSPIN_CONNECT) + sizeof(KSDATAFORMAT)) return STATUS_INVALID_BUFFER_SIZE;
    // A copy, aligned as the structures need, that the miniport's format pointer points into.
    auto* connect = static_cast<KSPIN_CONNECT*>(ExAllocatePoolWithTag(NonPagedPoolNx, bytes, kConnectTag));
    if (connect == nullptr) return STATUS_INSUFFICIENT_RESOURCES;
    std::memcpy(connect, name.Buffer + kPrefix + 1, bytes);
    auto* format = reinterpret_cast<KSDATAFORMAT*>(connect + 1);
    const ULONG format_bytes = bytes - static_cast<ULONG>(sizeof(KSPIN_CONNECT));

    NTSTATUS status = STATUS_SUCCESS;
    {
        KsLock lock;
        PortBase* port = filter->port;
        const PCFILTER_DESCRIPTOR* d = port->Descriptor();
        const ULONG pin_id = connect->PinId;
        if (d == nullptr) status = STATUS_DEVICE_REMOVED;
        else if (pin_id >= d->PinCount) status = STATUS_INVALID_PARAMETER;
        else if (!FormatWithinRequest(format, format_bytes)) status = STATUS_INVALID_BUFFER_SIZE;
        else if (!FormatFitsARange(d->Pins[pin_id].KsPinDescriptor, format)) status = STATUS_NO_MATCH;
        if (NT_SUCCESS(status)) {
            // A pin factory's instance counts bound its pins on one filter instance and on all of
            // them (0: the pin cannot be instantiated, ULONG(-1): no limit).
            ULONG on_filter = 0, everywhere = 0;
            for (const PinObject* open : filter->adapter->openPins) {
                if (open->filter->port != port || open->pinId != pin_id) continue;
                ++everywhere;
                on_filter += open->filter == filter;
            }
            if (on_filter >= d->Pins[pin_id].MaxFilterInstanceCount ||
                everywhere >= d->Pins[pin_id].MaxGlobalInstanceCount)
                status = STATUS_INSUFFICIENT_RESOURCES;
        }
        void* memory = nullptr;
        if (NT_SUCCESS(status)) {
            memory = ExAllocatePoolWithTag(NonPagedPoolNx, sizeof(PinObject), kPinTag);
            if (memory == nullptr) status = STATUS_INSUFFICIENT_RESOURCES;
        }
        IMiniportWaveRTStream* stream = nullptr;
        IPortWaveRTStream* pages = nullptr;
        if (NT_SUCCESS(status)) {
            BOOLEAN capture = d->Pins[pin_id].KsPinDescriptor.DataFlow == KSPIN_DATAFLOW_OUT;
            status = port->NewPin(pin_id, capture, format, &stream, &pages);
            if (!NT_SUCCESS(status)) ExFreePoolWithTag(memory, kPinTag);
        }
        if (NT_SUCCESS(status)) {
            auto* pin = new (memory) PinObject{KsObjectKind::Pin, filter, pin_id, stream, pages, nullptr, 0, false,
                                               KSSTATE_STOP, {}};
            filter->adapter->openPins.push_back(pin);
            file->FsContext2 = pin;
        }
    }
    ExFreePoolWithTag(connect, kConnectTag);
    return status;
}

NTSTATUS PinIoControl(PinObject* pin, IRP* irp) {
    if (IoGetCurrentIrpStackLocation(irp)->Parameters.DeviceIoControl.IoControlCode != IOCTL_KS_PROPERTY)
        return CompleteKsIrp(irp, STATUS_INVALID_DEVICE_REQUEST);
    KsPropertyRequest request;
    if (NTSTATUS status = ReadPropertyRequest(irp, &request); !NT_SUCCESS(status)) return CompleteKsIrp(irp, status);
    KsLock lock;
    ULONG reported;
    NTSTATUS status = PinProperty(pin, request, &reported);
    return CompleteProperty(irp, status, reported, "port class");
}

void ClosePin(PinObject* pin) {
    KsLock lock;
    std::erase(pin->filter->adapter->openPins, pin);
    CloseStream(pin);
    pin->~PinObject();
    ExFreePoolWithTag(pin, kPinTag);
}

}  // namespace pcl
