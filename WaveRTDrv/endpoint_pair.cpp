#include "WaveRTDrv/endpoint_pair.h"

#include "WaveRTDrv/endpoint_descriptors.h"
#include "platform/nt/windows_seam.h"

namespace wavert {

namespace {
const PhysicalConnectionEntry kRenderConnections[] = {{0, 1, 1}};   // wave bridge out to topology in
const PhysicalConnectionEntry kCaptureConnections[] = {{1, 0, 0}};  // topology out to wave bridge in
}  // namespace

EndpointPair g_renderPair = {DEVICE_KIND_RENDER, WIDE("TopologySpeaker12"), CreateTopologyMiniport, &kRenderTopologyTemplate,
                             WIDE("WaveSpeaker12"), CreateWaveRtMiniport, &kRenderWaveDescription, 2, kRenderPinFormats,
                             kPinsPerWaveFilter, kRenderConnections, 1};
EndpointPair g_capturePair = {DEVICE_KIND_CAPTURE, WIDE("TopologyMic12"), CreateTopologyMiniport, &kCaptureTopologyTemplate,
                              WIDE("WaveMic12"), CreateWaveRtMiniport, &kCaptureWaveDescription, 2, kCapturePinFormats,
                              kPinsPerWaveFilter, kCaptureConnections, 1};

}  // namespace wavert
