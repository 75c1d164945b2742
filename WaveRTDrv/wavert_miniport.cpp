#include "WaveRTDrv/wavert_miniport.h"

#include <cstring>
#include <utility>

#include "WaveRTDrv/interface_release.h"
#include "WaveRTDrv/wavert_properties.h"
#include "WaveRTDrv/wavert_stream.h"
#include "shared/core_link.h"

namespace wavert {

namespace {
constexpr ULONG kMiniportTag = 'RWNM';  // "MNWR"

ULONG StreamingPin(DeviceKind kind) { return kind == DEVICE_KIND_RENDER ? 0 : 1; }
}  // namespace

WaveRtMiniport* MiniportOf(IUnknown* major_target) {
    return static_cast<WaveRtMiniport*>(static_cast<IMiniportWaveRT*>(static_cast<IMiniport*>(major_target)));
}

WaveRtMiniport::WaveRtMiniport(IUnknown* outer, const EndpointPair* pair, const pellor::CoreLinkInterface* link)
    : CUnknown(outer),
      pair_(pair),
      endpointIndex_(link->childIndex),
      description_(*pair->waveDescription),
      pinFormats_(pair->pinFormats),
      pinFormatCount_(pair->pinFormatCount),
      maxChannels_(pair->maxChannels),
      maxStreams_(pair->waveDescription->Pins[StreamingPin(pair->kind)].MaxFilterInstanceCount),
      core_(CoreRoute::From(link)) {
    KeInitializeSpinLock(&lock_);
    ExInitializeRundownProtection(&coreRundown_);
    refreshRate();
}

WaveRtMiniport::~WaveRtMiniport() {
    if (streamSlots_ != nullptr) ExFreePoolWithTag(streamSlots_, kMiniportTag);
    if (drmPort_ != nullptr && mixedContentId_ != 0) drmPort_->DestroyContent(mixedContentId_);
    ReleaseInterface(drmPort_);
    ReleaseInterface(portEvents_);
    ReleaseInterface(adapter_);
}

NTSTATUS WaveRtMiniport::NonDelegatingQueryInterface(REFIID iid, PVOID* object) {
    PVOID found = nullptr;
    if (iid == IID_IUnknown || iid == IID_IMiniport || iid == IID_IMiniportWaveRT) found = static_cast<IMiniportWaveRT*>(this);
    if (iid == IID_IMiniportAudioSignalProcessing) found = static_cast<IMiniportAudioSignalProcessing*>(this);
    *object = found;
    if (found == nullptr) return STATUS_NOT_SUPPORTED;
    AddRef();
    return STATUS_SUCCESS;
}

CoreCall::CoreCall(WaveRtMiniport* miniport) {
    if (miniport == nullptr || !ExAcquireRundownProtection(&miniport->coreRundown_)) return;
    protection_ = &miniport->coreRundown_;
    route_ = miniport->core_;
}

CoreCall::~CoreCall() {
    if (protection_ != nullptr) ExReleaseRundownProtection(protection_);
}

// The route goes first, once no call into the core is in progress, so the endpoint's streams
// stop calling the core; then, while the core is still there, the endpoint's channels are stopped and detached from their rings and its
// period routine unhooked, and a period in progress is let finish. The streams themselves may
// live on (a client holds them open) and are freed later without the core.
void WaveRtMiniport::dropCore() {
    ExWaitForRundownProtectionRelease(&coreRundown_);
    CoreRoute route = std::exchange(core_, CoreRoute{});
    if (!route.present()) return;
    using namespace pellor;
    uint32_t direction = pair_->kind == DEVICE_KIND_CAPTURE ? DIR_CAPTURE : DIR_PLAYBACK;
    CoreMessage stop = link::ChannelRange::make(direction, endpointIndex_, 0, maxChannels_);
    route.send(MSG_STOP_CHANNELS, &stop);
    CoreMessage detach = link::ChannelRange::make(direction, endpointIndex_, 0, maxChannels_, 0);
    route.send(MSG_SET_CHANNEL_RING, &detach);
    CoreMessage unhook = link::PositionRegistration::make(direction, 0, endpointIndex_, 0, 0);
    route.send(MSG_REGISTER_POSITION_CALLBACK, &unhook);
    KeFlushQueuedDpcs();
}

void WaveRtMiniport::refreshRate() {
    CoreCall route = core();
    if (!route.present()) return;
    ULONG rate = route.sampleRate(currentRate_);
    KIRQL irql;
    KeAcquireSpinLock(&lock_, &irql);
    currentRate_ = rate;
    KeReleaseSpinLock(&lock_, irql);
}

PinKind WaveRtMiniport::pinKind(ULONG pin) {
    if (pin >= pinFormatCount_) return static_cast<PinKind>(0);
    KIRQL irql;
    KeAcquireSpinLock(&lock_, &irql);
    PinKind kind = pinFormats_[pin].kind;
    KeReleaseSpinLock(&lock_, irql);
    return kind;
}

NTSTATUS WaveRtMiniport::GetDescription(PCFILTER_DESCRIPTOR** description) {
    *description = &description_;
    return STATUS_SUCCESS;
}

NTSTATUS WaveRtMiniport::Init(IUnknown* adapter, IResourceList*, IPortWaveRT* port) {
    activeStreams_ = 0;
    if (adapter != nullptr) adapter->QueryInterface(IID_IAdapterCommon, reinterpret_cast<PVOID*>(&adapter_));
    if (pair_->kind == DEVICE_KIND_RENDER) {
        size_t bytes = sizeof(WaveRtStream*) * maxStreams_;
        streamSlots_ = static_cast<WaveRtStream**>(ExAllocatePoolWithTag(NonPagedPoolNx, bytes, kMiniportTag));
        if (streamSlots_ == nullptr) return STATUS_INSUFFICIENT_RESOURCES;
        std::memset(streamSlots_, 0, bytes);
        port->QueryInterface(IID_IDrmPort2, reinterpret_cast<PVOID*>(&drmPort_));  // absence is tolerated
    }
    port->QueryInterface(IID_IPortEvents, reinterpret_cast<PVOID*>(&portEvents_));  // absence is tolerated
    return STATUS_SUCCESS;
}

NTSTATUS WaveRtMiniport::GetDeviceDescription(DEVICE_DESCRIPTION* description) {
    *description = DEVICE_DESCRIPTION{};
    description->Master = TRUE;
    description->ScatterGather = TRUE;
    description->Dma32BitAddresses = TRUE;
    description->InterfaceType = PCIBus;
    description->MaximumLength = 0xFFFFFFFF;
    return STATUS_SUCCESS;
}

NTSTATUS WaveRtMiniport::GetModes(ULONG pin, GUID* modes, ULONG* mode_count) {
    refreshRate();
    if (pin >= pinFormatCount_) return STATUS_INVALID_PARAMETER;
    const PinFormatEntry& entry = pinFormats_[pin];
    if (entry.modeCount == 0) return STATUS_NOT_SUPPORTED;
    if (modes == nullptr) {  // a count query
        *mode_count = entry.modeCount;
        return STATUS_SUCCESS;
    }
    if (*mode_count < entry.modeCount) {
        *mode_count = entry.modeCount;
        return STATUS_BUFFER_TOO_SMALL;
    }
    for (ULONG i = 0; i < entry.modeCount; ++i) modes[i] = entry.modes[i].mode;
    *mode_count = entry.modeCount;
    return STATUS_SUCCESS;
}

NTSTATUS WaveRtMiniport::NewStream(IMiniportWaveRTStream** stream, IPortWaveRTStream* port_stream, ULONG pin,
                                   BOOLEAN capture, KSDATAFORMAT* format) {
    *stream = nullptr;
    GUID mode = AUDIO_SIGNALPROCESSINGMODE_DEFAULT;
    NTSTATUS status = ReadSignalProcessingMode(format, &mode);
    if (!NT_SUCCESS(status)) return status;
    if (pinKind(pin) != (capture ? PIN_KIND_HOST_CAPTURE : PIN_KIND_HOST_RENDER)) return STATUS_NOT_SUPPORTED;
    if (activeStreams_ >= maxStreams_) return STATUS_INSUFFICIENT_RESOURCES;
    // The stream cannot move audio or report positions without the core.
    if (!core().present()) return STATUS_INVALID_DEVICE_STATE;
    status = ValidateFormat(pin, format);
    if (!NT_SUCCESS(status)) return status;
    return WaveRtStream::Create(this, port_stream, pin, capture, format, mode, stream);
}

NTSTATUS WaveRtMiniport::addStream(WaveRtStream* stream) {
    if (activeStreams_ >= maxStreams_) return STATUS_INSUFFICIENT_RESOURCES;
    if (streamSlots_ != nullptr) {
        for (ULONG i = 0; i < maxStreams_; ++i) {
            if (streamSlots_[i] != nullptr) continue;
            streamSlots_[i] = stream;
            break;
        }
    }
    ++activeStreams_;
    return STATUS_SUCCESS;
}

void WaveRtMiniport::removeStream(WaveRtStream* stream) {
    --activeStreams_;
    if (streamSlots_ == nullptr) return;
    for (ULONG i = 0; i < maxStreams_; ++i)
        if (streamSlots_[i] == stream) streamSlots_[i] = nullptr;
    updateDrmMix();
}

NTSTATUS WaveRtMiniport::updateDrmMix() {
    if (drmPort_ == nullptr || streamSlots_ == nullptr) return STATUS_UNSUCCESSFUL;
    ULONG ids[1];
    ULONG count = 0;
    for (ULONG i = 0; i < maxStreams_ && count < 1; ++i)
        if (streamSlots_[i] != nullptr) ids[count++] = streamSlots_[i]->contentId();
    if (count == 0) return STATUS_UNSUCCESSFUL;
    ULONG mixed = 0;
    NTSTATUS status = drmPort_->CreateContentMixed(ids, count, &mixed);
    DRMRIGHTS rights;
    if (NT_SUCCESS(status)) status = drmPort_->GetContentRights(mixed, &rights);
    if (NT_SUCCESS(status)) {
        if (mixedContentId_ != 0) drmPort_->DestroyContent(mixedContentId_);
        mixedContentId_ = mixed;
    } else if (mixed != 0) {
        drmPort_->DestroyContent(mixed);
    }
    return status;
}

NTSTATUS CreateWaveRtMiniport(IUnknown** miniport, REFCLSID, IUnknown* outer, POOL_TYPE pool, IUnknown*, void* device_context,
                              const EndpointPair* pair) {
    auto* object = new (pool, kMiniportTag) WaveRtMiniport(outer, pair, static_cast<const pellor::CoreLinkInterface*>(device_context));
    if (object == nullptr) return STATUS_INSUFFICIENT_RESOURCES;
    object->AddRef();
    *miniport = static_cast<IMiniportWaveRT*>(object);
    return STATUS_SUCCESS;
}

}  // namespace wavert
