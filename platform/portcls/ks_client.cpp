/*
 * Turns typed calls on filters and pins into device controls on kernel handles. A filter is opened
 * first and its pin descriptions are read once and cached before the caller gets it; pins are then
 * created relative to that filter's handle. Property calls from both classes meet in one helper
 * that packs the property header and instance data into one input buffer, while events, buffers
 * and notifications build their own input structures. These requests all end in the same
 * device-control wrapper, which returns the driver's status unchanged. Handles and event records
 * belong to the objects, so destroying an object releases them.
 */
#include "platform/portcls/ks_client.h"

#include <cstring>

#include "platform/nt/io_file.h"
#include "platform/nt/io_manager.h"
#include "platform/nt/object.h"
#include "platform/portcls/adapter_device.h"
#include "platform/portcls/ks_lock.h"
#include "platform/portcls/port_base.h"

namespace pcl {

namespace {

NTSTATUS Control(HANDLE handle, ULONG code, void* input, ULONG input_bytes, void* output, ULONG output_bytes,
                 ULONG* information) {
    IO_STATUS_BLOCK result;
    NTSTATUS status = ZwDeviceIoControlFile(handle, nullptr, nullptr, nullptr, &result, code, input, input_bytes, output,
                                            output_bytes);
    // Copied without testing the status, so a size reported along with a warning such as
    // STATUS_BUFFER_OVERFLOW reaches the caller too. Callers that expect no answer pass null.
    if (information != nullptr) *information = static_cast<ULONG>(result.Information);
    return status;
}

// The driver expects the instance data directly behind the KSPROPERTY in one input buffer. For a
// pin property that is 24 bytes of header plus 8 bytes of pin id and reserved word, 32 in all.
NTSTATUS Property(HANDLE handle, ULONG verb, const GUID& set, ULONG id, const void* instance, ULONG instance_bytes,
                  void* value, ULONG* value_bytes) {
    std::vector<uint8_t> input(sizeof(KSPROPERTY) + instance_bytes);
    const KSPROPERTY property{set, id, verb};
    std::memcpy(input.data(), &property, sizeof property);
    // KsPin::get and setState pass a null instance with size 0, and memcpy must not be given a
    // null pointer even for zero bytes.
    if (instance_bytes != 0) std::memcpy(input.data() + sizeof property, instance, instance_bytes);
    // The same variable serves both ways: its value is passed as the buffer size, then its address
    // receives the size that comes back.
    return Control(handle, IOCTL_KS_PROPERTY, input.data(), static_cast<ULONG>(input.size()), value, *value_bytes,
                   value_bytes);
}

// The pins of a filter, as its pin properties describe them.
NTSTATUS ReadPins(KsFilter& filter, std::vector<PinInfo>* pins) {
    ULONG count = 0, bytes = sizeof count;
    // The count belongs to the filter, so the pin id 0 sent here is only a filler; PinProperty
    // answers this id before it looks at the pin.
    NTSTATUS status = filter.pinProperty(KSPROPERTY_TYPE_GET, KSPROPSETID_Pin, KSPROPERTY_PIN_CTYPES, 0, &count, &bytes);
    for (ULONG pin = 0; NT_SUCCESS(status) && pin < count; ++pin) {
        PinInfo info{};
        KSPIN_CINSTANCES instances{};
        auto get = [&](ULONG id, auto* value, bool optional = false) {
            ULONG size = sizeof *value;
            NTSTATUS got = filter.pinProperty(KSPROPERTY_TYPE_GET, KSPROPSETID_Pin, id, pin, value, &size);
            // A descriptor without a category or name GUID is answered with STATUS_NOT_FOUND. For
            // those two that counts as success, and the GUID keeps the zeros it got from PinInfo
            // info{}.
            return optional && got == STATUS_NOT_FOUND ? STATUS_SUCCESS : got;
        };
        // The braced list sends all five requests, in order, before the loop body first runs, so
        // one failure does not stop the others. The body then keeps the first failure in status,
        // which also ends the outer loop after this pin.
        for (NTSTATUS got : {get(KSPROPERTY_PIN_DATAFLOW, &info.dataFlow), get(KSPROPERTY_PIN_COMMUNICATION, &info.communication),
                             get(KSPROPERTY_PIN_CATEGORY, &info.category, true), get(KSPROPERTY_PIN_NAME, &info.name, true),
                             get(KSPROPERTY_PIN_CINSTANCES, &instances)})
            if (NT_SUCCESS(status)) status = got;
        info.maxInstances = instances.PossibleCount;
        pins->push_back(info);
    }
    return status;
}

}  // namespace

NTSTATUS KsFilter::Open(const FilterId& id, std::unique_ptr<KsFilter>* filter) {
    // The device the subdevice's interface names (the adapter's PDO) and its category.
    DEVICE_OBJECT* pdo = nullptr;
    bool wave_rt = false;
    {
        // The lock covers only the lookup and is released before the device is opened and its pins
        // are read, since CreateFilter and FilterIoControl take KsLock themselves.
        KsLock lock;
        for (AdapterDevice* adapter : AdapterDevices()) {
            if (adapter->self != id.device) continue;
            for (const Subdevice& subdevice : adapter->subdevices) {
                if (subdevice.name != id.name) continue;
                pdo = adapter->pdo;
                // Noted while the lock is held, so that waveRt() can answer later without going
                // back to the port.
                wave_rt = subdevice.port->IsWaveRt();
            }
        }
    }
    if (pdo == nullptr) return STATUS_OBJECT_NAME_NOT_FOUND;
    // Owned from here on, so a failure while reading the pins destroys the object and its
    // destructor closes the handle. *filter is written only once everything has succeeded.
    std::unique_ptr<KsFilter> opened(new KsFilter());
    NTSTATUS status;
    {
        nt::ProcessScope system(nt::SystemProcess());  // a kernel handle
        status = nt::OpenDevice(pdo, GENERIC_READ | GENERIC_WRITE, &opened->handle_, id.name);
    }
    if (!NT_SUCCESS(status)) return status;
    opened->name_ = id.name;
    opened->waveRt_ = wave_rt;
    status = ReadPins(*opened, &opened->pins_);
    if (!NT_SUCCESS(status)) return status;
    *filter = std::move(opened);
    return STATUS_SUCCESS;
}

KsFilter::~KsFilter() {
    if (handle_ == nullptr) return;
    // The events go first because disabling them needs the open handle. The KSEVENTDATA records
    // are freed only after this body has run, so their addresses still identify them to the driver
    // here.
    for (auto& data : events_) Control(handle_, IOCTL_KS_DISABLE_EVENT, data.get(), sizeof(KSEVENTDATA), nullptr, 0, nullptr);
    ZwClose(handle_);
}

NTSTATUS KsFilter::property(ULONG verb, const GUID& set, ULONG id, const void* instance, ULONG instance_bytes,
                            void* value, ULONG* value_bytes) {
    return Property(handle_, verb, set, id, instance, instance_bytes, value, value_bytes);
}

NTSTATUS KsFilter::pinProperty(ULONG verb, const GUID& set, ULONG id, ULONG pin, void* value, ULONG* value_bytes) {
    // The pin id and a reserved word make the 8 bytes that PinOf requires before it reads the id.
    ULONG instance[2] = {pin, 0};
    return property(verb, set, id, instance, sizeof instance, value, value_bytes);
}

NTSTATUS KsFilter::intersect(ULONG pin, const KSDATARANGE* client, void* result, ULONG result_bytes, ULONG* written) {
    // The pin id and reserved word, then a list of one range.
    const ULONG range_bytes = client->FormatSize;
    std::vector<uint8_t> instance(2 * sizeof(ULONG) + sizeof(KSMULTIPLE_ITEM) + range_bytes);
    const ULONG head[2] = {pin, 0};
    // Size counts the list header as well as the range. An 88-byte range gives a Size of 96, and
    // with the 8 bytes of pin id and reserved word the instance is 104 bytes long.
    const KSMULTIPLE_ITEM list{static_cast<ULONG>(sizeof(KSMULTIPLE_ITEM) + range_bytes), 1};
    std::memcpy(instance.data(), head, sizeof head);
    std::memcpy(instance.data() + sizeof head, &list, sizeof list);
    std::memcpy(instance.data() + sizeof head + sizeof list, client, range_bytes);
    *written = result_bytes;
    return property(KSPROPERTY_TYPE_GET, KSPROPSETID_Pin, KSPROPERTY_PIN_DATAINTERSECTION, instance.data(),
                    static_cast<ULONG>(instance.size()), result, written);
}

NTSTATUS KsFilter::enableEvent(const GUID& set, ULONG id, ULONG pin, KEVENT* event, KSEVENTDATA** data) {
    // The address of this record is the event's identity: the driver stores it and DisableEvent
    // compares against it. Allocating each record separately keeps that address fixed when events_
    // grows.
    auto added = std::make_unique<KSEVENTDATA>();
    added->NotificationType = KSEVENTF_EVENT_OBJECT;
    // The driver's entry keeps this raw pointer, so the KEVENT must stay valid until the event is
    // disabled or the filter is closed.
    added->EventObject.Event = event;
    KSE_PIN identifier{{set, id, 0}, pin, 0};
    NTSTATUS status = Control(handle_, IOCTL_KS_ENABLE_EVENT, &identifier, sizeof identifier, added.get(),
                              sizeof(KSEVENTDATA), nullptr);
    if (!NT_SUCCESS(status)) return status;
    *data = added.get();
    // The pointer was handed out before this line because the move leaves added null.
    events_.push_back(std::move(added));
    return STATUS_SUCCESS;
}

NTSTATUS KsFilter::disableEvent(KSEVENTDATA* data) {
    NTSTATUS status = Control(handle_, IOCTL_KS_DISABLE_EVENT, data, sizeof(KSEVENTDATA), nullptr, 0, nullptr);
    // The record is freed only when the driver has let go of it, and data dangles from then on.
    // After a failure it stays in events_, and the destructor tries again.
    if (NT_SUCCESS(status)) std::erase_if(events_, [&](const auto& held) { return held.get() == data; });
    return status;
}

NTSTATUS KsFilter::createPin(ULONG pin, const KSDATAFORMAT* format, std::unique_ptr<KsPin>* pin_out) {
    // The name: KSSTRING_Pin, a backslash, the connect structure, the format and its attributes.
    ULONG format_bytes = format->FormatSize;
    if (format->Flags & KSDATAFORMAT_ATTRIBUTES) {
        // The attribute list starts at the next multiple of 8 after the format, and its Size
        // includes its own header. A format of 82 bytes puts the list at 88, and a list of 32
        // bytes brings the total to 120.
        ULONG at = (format_bytes + 7) & ~7u;
        KSMULTIPLE_ITEM list;
        std::memcpy(&list, reinterpret_cast<const uint8_t*>(format) + at, sizeof list);
        format_bytes = at + list.Size;
    }
    constexpr size_t kPrefix = sizeof(KSSTRING_Pin) / sizeof(WCHAR) - 1;
    const size_t data_bytes = sizeof(KSPIN_CONNECT) + format_bytes;
    // Binary data travels inside a UTF-16 name, so its size is rounded up to whole characters: 155
    // bytes take 78, and the spare last byte stays zero.
    std::u16string name(kPrefix + 1 + (data_bytes + 1) / sizeof(WCHAR), u'\0');
    std::char_traits<char16_t>::copy(name.data(), KSSTRING_Pin, kPrefix);
    name[kPrefix] = u'\\';
    const KSPIN_CONNECT connect{{KSINTERFACESETID_Standard, 0, 0}, {KSMEDIUMSETID_Standard, 0, 0}, pin, nullptr,
                                {KSPRIORITY_NORMAL, 1}};
    auto* data = reinterpret_cast<uint8_t*>(name.data() + kPrefix + 1);
    std::memcpy(data, &connect, sizeof connect);
    std::memcpy(data + sizeof connect, format, format_bytes);

    // The structures contain zero bytes, so the end of the name is given by its length in bytes
    // and not by a terminator.
    UNICODE_STRING object_name{static_cast<USHORT>(name.size() * sizeof(WCHAR)),
                               static_cast<USHORT>(name.size() * sizeof(WCHAR)), name.data()};
    OBJECT_ATTRIBUTES attributes;
    // The filter's handle as root directory makes the name relative to the filter's file, so the
    // filter must still be open at this point.
    InitializeObjectAttributes(&attributes, &object_name, OBJ_KERNEL_HANDLE, handle_, nullptr);
    IO_STATUS_BLOCK result;
    std::unique_ptr<KsPin> created(new KsPin());
    NTSTATUS status = ZwCreateFile(&created->handle_, GENERIC_READ | GENERIC_WRITE, &attributes, &result, nullptr, 0,
                                   0, FILE_OPEN, 0, nullptr, 0);
    if (!NT_SUCCESS(status)) return status;
    *pin_out = std::move(created);
    return STATUS_SUCCESS;
}

KsPin::~KsPin() {
    if (handle_ != nullptr) ZwClose(handle_);
}

NTSTATUS KsPin::property(ULONG verb, const GUID& set, ULONG id, const void* instance, ULONG instance_bytes, void* value,
                         ULONG* value_bytes) {
    return Property(handle_, verb, set, id, instance, instance_bytes, value, value_bytes);
}

// Reads a fixed-size value with no instance data. The returned size is dropped, so a caller that
// needs it must use property(). The template body lives in this source file, which works because
// its uses are here too.
template <typename T>
NTSTATUS KsPin::get(const GUID& set, ULONG id, T* value) {
    ULONG bytes = sizeof *value;
    return property(KSPROPERTY_TYPE_GET, set, id, nullptr, 0, value, &bytes);
}

NTSTATUS KsPin::setState(KSSTATE state) {
    ULONG bytes = sizeof state;
    return property(KSPROPERTY_TYPE_SET, KSPROPSETID_Connection, KSPROPERTY_CONNECTION_STATE, nullptr, 0, &state, &bytes);
}

NTSTATUS KsPin::getState(KSSTATE* state) { return get(KSPROPSETID_Connection, KSPROPERTY_CONNECTION_STATE, state); }

NTSTATUS KsPin::allocateBuffer(ULONG requested_bytes, ULONG notifications, uint8_t** buffer, ULONG* actual_bytes) {
    KSRTAUDIO_BUFFER answer{};
    ULONG bytes = sizeof answer;
    NTSTATUS status;
    // The two layouts differ by the notification count and go with different property ids. Both
    // already begin with a KSPROPERTY, so they are sent through Control directly instead of being
    // packed by Property.
    if (notifications == 0) {
        KSRTAUDIO_BUFFER_PROPERTY in{{KSPROPSETID_RtAudio, KSPROPERTY_RTAUDIO_BUFFER, KSPROPERTY_TYPE_GET}, nullptr,
                                     requested_bytes};
        status = Control(handle_, IOCTL_KS_PROPERTY, &in, sizeof in, &answer, bytes, &bytes);
    } else {
        KSRTAUDIO_BUFFER_PROPERTY_WITH_NOTIFICATION in{
            {KSPROPSETID_RtAudio, KSPROPERTY_RTAUDIO_BUFFER_WITH_NOTIFICATION, KSPROPERTY_TYPE_GET}, nullptr,
            requested_bytes, notifications};
        status = Control(handle_, IOCTL_KS_PROPERTY, &in, sizeof in, &answer, bytes, &bytes);
    }
    // The outputs are left untouched on failure. On success the size may differ from the one
    // requested, so the caller must work with *actual_bytes.
    if (!NT_SUCCESS(status)) return status;
    *buffer = static_cast<uint8_t*>(answer.BufferAddress);
    *actual_bytes = answer.ActualBufferSize;
    return status;
}

namespace {
NTSTATUS NotificationRequest(HANDLE pin, ULONG id, KEVENT* event) {
    // The verb is a get although no value comes back: the event pointer travels in the input, and
    // the status is the whole answer.
    KSRTAUDIO_NOTIFICATION_EVENT_PROPERTY in{{KSPROPSETID_RtAudio, id, KSPROPERTY_TYPE_GET}, event};
    return Control(pin, IOCTL_KS_PROPERTY, &in, sizeof in, nullptr, 0, nullptr);
}
}  // namespace

NTSTATUS KsPin::registerNotification(KEVENT* event) {
    return NotificationRequest(handle_, KSPROPERTY_RTAUDIO_REGISTER_NOTIFICATION_EVENT, event);
}

NTSTATUS KsPin::unregisterNotification(KEVENT* event) {
    return NotificationRequest(handle_, KSPROPERTY_RTAUDIO_UNREGISTER_NOTIFICATION_EVENT, event);
}

NTSTATUS KsPin::position(KSAUDIO_POSITION* position) { return get(KSPROPSETID_Audio, KSPROPERTY_AUDIO_POSITION, position); }

NTSTATUS KsPin::readPacket(ULONG* packet, ULONG64* performance_counter) {
    // Zeroed because both outputs are assigned even when the request fails; the status must be
    // checked before they are used.
    KSRTAUDIO_GETREADPACKET_INFO info{};
    NTSTATUS status = get(KSPROPSETID_RtAudio, KSPROPERTY_RTAUDIO_GETREADPACKET, &info);
    *packet = info.PacketNumber;
    *performance_counter = info.PerformanceCounterValue;
    return status;
}

NTSTATUS KsPin::writePacket(ULONG packet, DWORD flags) {
    KSRTAUDIO_SETWRITEPACKET_INFO info{packet, flags, 0};
    ULONG bytes = sizeof info;
    return property(KSPROPERTY_TYPE_SET, KSPROPSETID_RtAudio, KSPROPERTY_RTAUDIO_SETWRITEPACKET, nullptr, 0, &info,
                    &bytes);
}

NTSTATUS KsPin::presentationPosition(KSAUDIO_PRESENTATION_POSITION* position) {
    return get(KSPROPSETID_RtAudio, KSPROPERTY_RTAUDIO_PRESENTATION_POSITION, position);
}

NTSTATUS KsPin::packetCount(ULONG* count) { return get(KSPROPSETID_RtAudio, KSPROPERTY_RTAUDIO_PACKETCOUNT, count); }

NTSTATUS KsPin::hwLatency(KSRTAUDIO_HWLATENCY* latency) {
    return get(KSPROPSETID_RtAudio, KSPROPERTY_RTAUDIO_HWLATENCY, latency);
}

}  // namespace pcl
