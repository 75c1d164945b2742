#include "WaveRTDrv/endpoint_descriptors.h"

#include "WaveRTDrv/wavert_properties.h"
#include "shared/core_codes.h"

namespace wavert {

namespace {

// {185FEDFA-9905-11D1-95A9-00C04FB925D3}: the name of the capture streaming pin.
constexpr GUID kCaptureStreamingPinName = {0x185FEDFA, 0x9905, 0x11D1, {0x95, 0xA9, 0x00, 0xC0, 0x4F, 0xB9, 0x25, 0xD3}};

// Ranges are writable objects because pin descriptors point at them so (KSPIN_DESCRIPTOR); nothing
// writes them.
KSDATARANGE kAnalogBridgeRange = {sizeof(KSDATARANGE), 0, 0, 0, STATICGUIDOF(KSDATAFORMAT_TYPE_AUDIO),
                                  STATICGUIDOF(KSDATAFORMAT_SUBTYPE_ANALOG), STATICGUIDOF(KSDATAFORMAT_SPECIFIER_NONE)};
KSDATARANGE* const kBridgeRanges[] = {&kAnalogBridgeRange};

constexpr KSDATARANGE_AUDIO PcmRange(ULONG channels, ULONG bits_min, ULONG bits_max, ULONG rate_min, ULONG rate_max) {
    return {{sizeof(KSDATARANGE_AUDIO), KSDATARANGE_ATTRIBUTES, 0, 0, STATICGUIDOF(KSDATAFORMAT_TYPE_AUDIO),
             STATICGUIDOF(KSDATAFORMAT_SUBTYPE_PCM), STATICGUIDOF(KSDATAFORMAT_SPECIFIER_WAVEFORMATEX)},
            channels, bits_min, bits_max, rate_min, rate_max};
}
// The render range carries no limits: render formats rest on the intersection and the format check.
KSDATARANGE_AUDIO kRenderPcmRange = PcmRange(0, 0, 0, 0, 0);
KSDATARANGE_AUDIO kCapturePcmRange = PcmRange(2, 16, 24, pellor::kSampleRateMin, pellor::kSampleRateMax);

struct ModeAttributeList {
    KSMULTIPLE_ITEM header;
    KSATTRIBUTE attribute;
};
ModeAttributeList kModeAttributes = {{sizeof(ModeAttributeList), 1},
                                           {sizeof(KSATTRIBUTE), 0, KSATTRIBUTEID_AUDIOSIGNALPROCESSING_MODE}};

KSDATARANGE* const kRenderStreamRanges[] = {&kRenderPcmRange.DataRange, reinterpret_cast<KSDATARANGE*>(&kModeAttributes)};
KSDATARANGE* const kCaptureStreamRanges[] = {&kCapturePcmRange.DataRange, reinterpret_cast<KSDATARANGE*>(&kModeAttributes)};

constexpr PCPIN_DESCRIPTOR BridgePin(KSPIN_DATAFLOW flow, const GUID* category) {
    return {0, 0, 0, nullptr, {0, nullptr, 0, nullptr, 1, kBridgeRanges, flow, KSPIN_COMMUNICATION_NONE, category, nullptr, {}}};
}
constexpr PCPIN_DESCRIPTOR StreamingPin(KSPIN_DATAFLOW flow, KSDATARANGE* const* ranges, const GUID* name) {
    return {1, 1, 0, nullptr, {0, nullptr, 0, nullptr, 2, ranges, flow, KSPIN_COMMUNICATION_SINK, &KSCATEGORY_AUDIO, name, {}}};
}

// Topology templates; the outside pin's category and name are set per endpoint by the miniport.
const PCPIN_DESCRIPTOR kRenderTopologyPins[] = {BridgePin(KSPIN_DATAFLOW_IN, &KSCATEGORY_AUDIO),
                                                BridgePin(KSPIN_DATAFLOW_OUT, &KSNODETYPE_SPEAKER)};
const PCPIN_DESCRIPTOR kCaptureTopologyPins[] = {BridgePin(KSPIN_DATAFLOW_IN, &KSNODETYPE_MICROPHONE_ARRAY),
                                                 BridgePin(KSPIN_DATAFLOW_OUT, &KSCATEGORY_AUDIO)};
const PCCONNECTION_DESCRIPTOR kPin0ToPin1[] = {{PCFILTER_NODE, 0, PCFILTER_NODE, 1}};

const PCPIN_DESCRIPTOR kRenderWavePins[] = {StreamingPin(KSPIN_DATAFLOW_IN, kRenderStreamRanges, nullptr),
                                            BridgePin(KSPIN_DATAFLOW_OUT, &KSCATEGORY_AUDIO)};
const PCPIN_DESCRIPTOR kCaptureWavePins[] = {BridgePin(KSPIN_DATAFLOW_IN, &KSCATEGORY_AUDIO),
                                             StreamingPin(KSPIN_DATAFLOW_OUT, kCaptureStreamRanges, &kCaptureStreamingPinName)};
const PCNODE_DESCRIPTOR kCaptureWaveNodes[] = {{0, nullptr, &KSNODETYPE_ADC, nullptr}};
const PCCONNECTION_DESCRIPTOR kCaptureWaveConnections[] = {{PCFILTER_NODE, 0, 0, 1}, {0, 0, PCFILTER_NODE, 1}};

const PCPROPERTY_ITEM kRenderWaveProperties[] = {
    {&KSPROPSETID_Pin, KSPROPERTY_PIN_PROPOSEDATAFORMAT, KSPROPERTY_TYPE_SET | KSPROPERTY_TYPE_BASICSUPPORT, PropertyProposedFormat},
    {&KSPROPSETID_Pin, KSPROPERTY_PIN_PROPOSEDATAFORMAT2, KSPROPERTY_TYPE_GET | KSPROPERTY_TYPE_BASICSUPPORT, PropertyProposedFormat2},
};
const PCPROPERTY_ITEM kCaptureWaveProperties[] = {
    {&KSPROPSETID_General, KSPROPERTY_GENERAL_COMPONENTID, KSPROPERTY_TYPE_GET | KSPROPERTY_TYPE_BASICSUPPORT, PropertyComponentId},
    kRenderWaveProperties[0],
    kRenderWaveProperties[1],
};
const PCEVENT_ITEM kWaveEvents[] = {
    {&KSEVENTSETID_PinCapsChange, KSEVENT_PINCAPS_FORMATCHANGE, PCEVENT_ITEM_FLAG_ENABLE | PCEVENT_ITEM_FLAG_BASICSUPPORT, EventFormatChange},
};
const PCAUTOMATION_TABLE kRenderWaveAutomation = {sizeof(PCPROPERTY_ITEM), 2, kRenderWaveProperties, 0, 0, nullptr,
                                                  sizeof(PCEVENT_ITEM), 1, kWaveEvents, 0};
const PCAUTOMATION_TABLE kCaptureWaveAutomation = {sizeof(PCPROPERTY_ITEM), 3, kCaptureWaveProperties, 0, 0, nullptr,
                                                   sizeof(PCEVENT_ITEM), 1, kWaveEvents, 0};

constexpr PCFILTER_DESCRIPTOR Filter(const PCAUTOMATION_TABLE* automation, const PCPIN_DESCRIPTOR* pins,
                                     const PCNODE_DESCRIPTOR* nodes, ULONG node_count,
                                     const PCCONNECTION_DESCRIPTOR* connections, ULONG connection_count) {
    return {0, automation, sizeof(PCPIN_DESCRIPTOR), 2, pins, sizeof(PCNODE_DESCRIPTOR), node_count, nodes,
            connection_count, connections, 0, nullptr};
}

constexpr GUID Name(uint32_t d1, uint16_t d2, uint16_t d3, uint8_t a, uint8_t b, uint8_t c, uint8_t d, uint8_t e,
                    uint8_t f, uint8_t g, uint8_t h) {
    return {d1, d2, d3, {a, b, c, d, e, f, g, h}};
}

}  // namespace

const EndpointIdentity kRenderIdentities[kEndpointsPerDirection] = {
    {&KSNODETYPE_SPEAKER, Name(0xAB8B89A4, 0x7BCF, 0x413A, 0x89, 0x39, 0x2E, 0x6A, 0x68, 0x95, 0xD1, 0x05)},
    {&KSNODETYPE_LINE_CONNECTOR, Name(0xEE016F56, 0x0DAC, 0x477F, 0x9A, 0x3F, 0xDD, 0x6A, 0xE3, 0xF3, 0xA0, 0x6C)},
    {&KSNODETYPE_LINE_CONNECTOR, Name(0x1D4795B0, 0xF0F7, 0x4C00, 0x87, 0x80, 0x08, 0xC2, 0x48, 0x2E, 0x5E, 0x8B)},
};
const EndpointIdentity kCaptureIdentities[kEndpointsPerDirection] = {
    {&KSNODETYPE_LINE_CONNECTOR, Name(0x8DE573AD, 0xA019, 0x4D4B, 0x82, 0x1C, 0x7E, 0x05, 0xB8, 0x34, 0x18, 0x28)},
    {&KSNODETYPE_LINE_CONNECTOR, Name(0xEE016F56, 0x0DAC, 0x477F, 0x9A, 0x3F, 0xDD, 0x6A, 0xE3, 0xF3, 0xA0, 0x6C)},
    {&KSNODETYPE_LINE_CONNECTOR, Name(0x1D4795B0, 0xF0F7, 0x4C00, 0x87, 0x80, 0x08, 0xC2, 0x48, 0x2E, 0x5E, 0x8B)},
};

const PCFILTER_DESCRIPTOR kRenderTopologyTemplate = Filter(nullptr, kRenderTopologyPins, nullptr, 0, kPin0ToPin1, 1);
const PCFILTER_DESCRIPTOR kCaptureTopologyTemplate = Filter(nullptr, kCaptureTopologyPins, nullptr, 0, kPin0ToPin1, 1);
const PCFILTER_DESCRIPTOR kRenderWaveDescription = Filter(&kRenderWaveAutomation, kRenderWavePins, nullptr, 0, kPin0ToPin1, 1);
const PCFILTER_DESCRIPTOR kCaptureWaveDescription =
    Filter(&kCaptureWaveAutomation, kCaptureWavePins, kCaptureWaveNodes, 1, kCaptureWaveConnections, 2);

}  // namespace wavert
