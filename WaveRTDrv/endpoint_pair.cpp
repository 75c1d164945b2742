#include "WaveRTDrv/endpoint_pair.h"

#include "WaveRTDrv/endpoint_descriptors.h"

namespace wavert {

namespace {
const PhysicalConnectionEntry kRenderConnections[] = {{0, 1, 1}};   // wave bridge out to topology in
const PhysicalConnectionEntry kCaptureConnections[] = {{1, 0, 0}};  // topology out to wave bridge in
}  // namespace

EndpointPair g_renderPair = {DEVICE_KIND_RENDER, u"TopologySpeaker12", CreateTopologyMiniport, &kRenderTopologyTemplate,
                             u"WaveSpeaker12", CreateWaveRtMiniport, &kRenderWaveDescription, 2, kRenderPinFormats,
                             kPinsPerWaveFilter, kRenderConnections, 1};
EndpointPair g_capturePair = {DEVICE_KIND_CAPTURE, u"TopologyMic12", CreateTopologyMiniport, &kCaptureTopologyTemplate,
                              u"WaveMic12", CreateWaveRtMiniport, &kCaptureWaveDescription, 2, kCapturePinFormats,
                              kPinsPerWaveFilter, kCaptureConnections, 1};

}  // namespace wavert
