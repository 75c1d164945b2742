#include "platform/portcls/adapter_device.h"
#include "platform/portcls/ks_client.h"
#include "platform/portcls/ks_lock.h"

namespace pcl {

namespace {

template <typename Interface>
Interface* Query(IUnknown* unknown, REFIID iid) {
    Interface* found = nullptr;
    unknown->QueryInterface(iid, reinterpret_cast<PVOID*>(&found));
    return found;
}
}  // namespace

KsPin::~KsPin() {
    KsLock lock;
    if (adapter_ == nullptr) return;
    std::erase(adapter_->openPins, this);
    retire();
}

void KsPin::retire() {
    nt::DriverScope scope(adapter_->self->DriverObject);
    closeStream();
    adapter_ = nullptr;
}

NTSTATUS KsPin::enter() { return adapter_ == nullptr ? STATUS_DEVICE_REMOVED : STATUS_SUCCESS; }

// Stop, drop the notification events and the buffer, then the stream.
void KsPin::closeStream() {
    while (state_ != KSSTATE_STOP) {
        state_ = static_cast<KSSTATE>(state_ - 1);
        stream_->SetState(state_);
    }
    if (auto* notification = Query<IMiniportWaveRTStreamNotification>(stream_, IID_IMiniportWaveRTStreamNotification)) {
        for (KEVENT* event : events_) notification->UnregisterNotificationEvent(event);
        if (mdl_ != nullptr && notifying_) notification->FreeBufferWithNotification(mdl_, bufferBytes_);
        notification->Release();
    }
    if (mdl_ != nullptr && !notifying_) stream_->FreeAudioBuffer(mdl_, bufferBytes_);
    events_.clear();
    mdl_ = nullptr;
    SafeRelease(stream_);
    SafeRelease(pages_);
}

NTSTATUS KsPin::setState(KSSTATE state) {
    KsLock lock;
    if (NTSTATUS status = enter(); !NT_SUCCESS(status)) return status;
    nt::DriverScope scope(adapter_->self->DriverObject);
    while (state_ != state) {
        KSSTATE next = static_cast<KSSTATE>(state > state_ ? state_ + 1 : state_ - 1);
        NTSTATUS status = stream_->SetState(next);
        if (!NT_SUCCESS(status)) return status;
        state_ = next;
    }
    return STATUS_SUCCESS;
}

NTSTATUS KsPin::allocateBuffer(ULONG requested_bytes, ULONG notifications, uint8_t** buffer, ULONG* actual_bytes) {
    KsLock lock;
    if (NTSTATUS status = enter(); !NT_SUCCESS(status)) return status;
    if (mdl_ != nullptr) return STATUS_INVALID_DEVICE_REQUEST;
    nt::DriverScope scope(adapter_->self->DriverObject);
    ULONG offset = 0;
    MEMORY_CACHING_TYPE cache;
    MDL* mdl = nullptr;
    NTSTATUS status;
    if (notifications == 0) {
        status = stream_->AllocateAudioBuffer(requested_bytes, &mdl, actual_bytes, &offset, &cache);
    } else {
        auto* notification = Query<IMiniportWaveRTStreamNotification>(stream_, IID_IMiniportWaveRTStreamNotification);
        if (notification == nullptr) return STATUS_NOT_SUPPORTED;
        status = notification->AllocateBufferWithNotification(notifications, requested_bytes, &mdl, actual_bytes,
                                                              &offset, &cache);
        notification->Release();
    }
    if (!NT_SUCCESS(status)) return status;
    mdl_ = mdl;
    bufferBytes_ = *actual_bytes;
    notifying_ = notifications != 0;
    *buffer = static_cast<uint8_t*>(mdl->MappedSystemVa) + offset;  // the client's view
    return STATUS_SUCCESS;
}

NTSTATUS KsPin::registerNotification(KEVENT* event) {
    KsLock lock;
    if (NTSTATUS status = enter(); !NT_SUCCESS(status)) return status;
    nt::DriverScope scope(adapter_->self->DriverObject);
    auto* notification = Query<IMiniportWaveRTStreamNotification>(stream_, IID_IMiniportWaveRTStreamNotification);
    if (notification == nullptr) return STATUS_NOT_SUPPORTED;
    NTSTATUS status = notification->RegisterNotificationEvent(event);
    notification->Release();
    if (NT_SUCCESS(status)) events_.push_back(event);
    return status;
}

NTSTATUS KsPin::unregisterNotification(KEVENT* event) {
    KsLock lock;
    if (NTSTATUS status = enter(); !NT_SUCCESS(status)) return status;
    nt::DriverScope scope(adapter_->self->DriverObject);
    auto* notification = Query<IMiniportWaveRTStreamNotification>(stream_, IID_IMiniportWaveRTStreamNotification);
    if (notification == nullptr) return STATUS_NOT_SUPPORTED;
    NTSTATUS status = notification->UnregisterNotificationEvent(event);
    notification->Release();
    std::erase(events_, event);
    return status;
}

NTSTATUS KsPin::position(KSAUDIO_POSITION* position) {
    KsLock lock;
    if (NTSTATUS status = enter(); !NT_SUCCESS(status)) return status;
    nt::DriverScope scope(adapter_->self->DriverObject);
    return stream_->GetPosition(position);
}

NTSTATUS KsPin::readPacket(ULONG* packet, ULONG64* performance_counter) {
    KsLock lock;
    if (NTSTATUS status = enter(); !NT_SUCCESS(status)) return status;
    nt::DriverScope scope(adapter_->self->DriverObject);
    auto* input = Query<IMiniportWaveRTInputStream>(stream_, IID_IMiniportWaveRTInputStream);
    if (input == nullptr) return STATUS_NOT_SUPPORTED;
    DWORD flags = 0;
    BOOL more = FALSE;
    NTSTATUS status = input->GetReadPacket(packet, &flags, performance_counter, &more);
    input->Release();
    return status;
}

template <typename Call>
NTSTATUS WithOutput(IMiniportWaveRTStream* stream, Call call) {
    auto* output = Query<IMiniportWaveRTOutputStream>(stream, IID_IMiniportWaveRTOutputStream);
    if (output == nullptr) return STATUS_NOT_SUPPORTED;
    NTSTATUS status = call(output);
    output->Release();
    return status;
}

NTSTATUS KsPin::writePacket(ULONG packet, DWORD flags) {
    KsLock lock;
    if (NTSTATUS status = enter(); !NT_SUCCESS(status)) return status;
    nt::DriverScope scope(adapter_->self->DriverObject);
    return WithOutput(stream_, [&](IMiniportWaveRTOutputStream* o) { return o->SetWritePacket(packet, flags, 0); });
}

NTSTATUS KsPin::presentationPosition(KSAUDIO_PRESENTATION_POSITION* position) {
    KsLock lock;
    if (NTSTATUS status = enter(); !NT_SUCCESS(status)) return status;
    nt::DriverScope scope(adapter_->self->DriverObject);
    return WithOutput(stream_, [&](IMiniportWaveRTOutputStream* o) { return o->GetOutputStreamPresentationPosition(position); });
}

NTSTATUS KsPin::packetCount(ULONG* count) {
    KsLock lock;
    if (NTSTATUS status = enter(); !NT_SUCCESS(status)) return status;
    nt::DriverScope scope(adapter_->self->DriverObject);
    return WithOutput(stream_, [&](IMiniportWaveRTOutputStream* o) { return o->GetPacketCount(count); });
}

NTSTATUS KsPin::hwLatency(KSRTAUDIO_HWLATENCY* latency) {
    KsLock lock;
    if (NTSTATUS status = enter(); !NT_SUCCESS(status)) return status;
    nt::DriverScope scope(adapter_->self->DriverObject);
    stream_->GetHWLatency(latency);
    return STATUS_SUCCESS;
}

}  // namespace pcl
