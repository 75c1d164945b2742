// The WaveRT miniport of one endpoint: its filter description, format negotiation at the core's
// rate, signal-processing modes, stream creation and the bookkeeping of its streams.
#pragma once

#include "WaveRTDrv/adapter_interface.h"
#include "WaveRTDrv/core_link.h"
#include "WaveRTDrv/endpoint_pair.h"
#include "platform/nt/rundown.h"
#include "shared/core_codes.h"

namespace wavert {

class WaveRtStream;
class WaveRtMiniport;

// One use of a miniport's route to the core. While it lives, dropCore waits for it, so nothing
// sent through it reaches a core the endpoint has let go of; after dropCore it is absent.
class CoreCall {
public:
    explicit CoreCall(WaveRtMiniport* miniport);  // null: absent
    ~CoreCall();
    CoreCall(const CoreCall&) = delete;
    CoreCall& operator=(const CoreCall&) = delete;

    bool present() const { return route_.present(); }
    void send(uint32_t type, pellor::CoreMessage* message) const { route_.send(type, message); }
    uint32_t sampleRate(uint32_t fallback) const { return route_.sampleRate(fallback); }
    uint32_t bufferFrames() const { return route_.bufferFrames(); }

private:
    EX_RUNDOWN_REF* protection_ = nullptr;  // held from construction to destruction
    CoreRoute route_{};
};

class WaveRtMiniport : public IMiniportWaveRT, public IMiniportAudioSignalProcessing, public CUnknown {
public:
    DECLARE_STD_UNKNOWN()

    WaveRtMiniport(IUnknown* outer, const EndpointPair* pair, const pellor::CoreLinkInterface* link);
    ~WaveRtMiniport() override;

    // IMiniport
    NTSTATUS GetDescription(PCFILTER_DESCRIPTOR** description) override;
    NTSTATUS DataRangeIntersection(ULONG pin, KSDATARANGE* client_range, KSDATARANGE* own_range, ULONG output_bytes,
                                   PVOID result, ULONG* result_bytes) override;
    // IMiniportWaveRT
    NTSTATUS Init(IUnknown* adapter, IResourceList* resources, IPortWaveRT* port) override;
    NTSTATUS NewStream(IMiniportWaveRTStream** stream, IPortWaveRTStream* port_stream, ULONG pin, BOOLEAN capture,
                       KSDATAFORMAT* format) override;
    NTSTATUS GetDeviceDescription(DEVICE_DESCRIPTION* description) override;
    // IMiniportAudioSignalProcessing
    NTSTATUS GetModes(ULONG pin, GUID* modes, ULONG* mode_count) override;

    // Whether a requested format is accepted on a pin at the core's current rate.
    NTSTATUS ValidateFormat(ULONG pin, const KSDATAFORMAT* format);
    // The pin's kind, or 0 for a pin id outside the table.
    PinKind pinKind(ULONG pin);
    ULONG pinCount() const { return description_.PinCount; }
    ULONG currentRate() const { return currentRate_; }
    DeviceKind kind() const { return pair_->kind; }
    ULONG endpointIndex() const { return endpointIndex_; }
    // The route to the core; absent once the device stopped or went (dropCore), so streams a
    // client keeps open after a surprise removal no longer call into the core.
    CoreCall core() { return CoreCall(this); }
    // At PASSIVE_LEVEL: waits for every call into the core in progress, then lets the core go.
    void dropCore();
    IAdapterCommon* adapter() const { return adapter_; }
    IPortEvents* portEvents() const { return portEvents_; }

    // A stream joins (counted, render streams take a slot) or leaves the filter.
    NTSTATUS addStream(WaveRtStream* stream);
    void removeStream(WaveRtStream* stream);
    // Recomputes the mixed DRM content of the render streams; its status.
    NTSTATUS updateDrmMix();

private:
    friend class CoreCall;
    void refreshRate();

    const EndpointPair* pair_;
    ULONG endpointIndex_;
    PCFILTER_DESCRIPTOR description_;
    const PinFormatEntry* pinFormats_;
    ULONG pinFormatCount_;
    USHORT maxChannels_;
    ULONG maxStreams_;
    ULONG activeStreams_ = 0;
    WaveRtStream** streamSlots_ = nullptr;  // render only, maxStreams_ entries
    // Set at construction, cleared by dropCore once coreRundown_ has run down: read only by a
    // CoreCall, under its run-down protection.
    CoreRoute core_;
    EX_RUNDOWN_REF coreRundown_;
    ULONG currentRate_ = pellor::kDefaultSampleRate;
    ULONG mixedContentId_ = 0;
    IAdapterCommon* adapter_ = nullptr;
    IPortEvents* portEvents_ = nullptr;
    IDrmPort2* drmPort_ = nullptr;
    mutable KSPIN_LOCK lock_;  // pin format reads and rate updates
};

WaveRtMiniport* MiniportOf(IUnknown* major_target);

}  // namespace wavert
