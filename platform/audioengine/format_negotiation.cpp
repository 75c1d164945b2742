#include "platform/audioengine/format_negotiation.h"

namespace audioengine {

namespace {

// What the engine can stream: stereo, 16 to 32 bits, every rate of the device table.
constexpr KSDATARANGE_AUDIO kEngineRange = {
    {sizeof(KSDATARANGE_AUDIO), 0, 0, 0, KSDATAFORMAT_TYPE_AUDIO, KSDATAFORMAT_SUBTYPE_PCM,
     KSDATAFORMAT_SPECIFIER_WAVEFORMATEX},
    2, 16, 32, 44100, 192000};

NTSTATUS Propose(pcl::KsFilter& filter, ULONG pin, KSDATAFORMAT_WAVEFORMATEXTENSIBLE* format) {
    ULONG bytes = sizeof *format;
    return filter.pinProperty(KSPROPERTY_TYPE_SET, KSPROPSETID_Pin, KSPROPERTY_PIN_PROPOSEDATAFORMAT, pin, format, &bytes);
}

}  // namespace

NTSTATUS NegotiateFormat(pcl::KsFilter& filter, ULONG pin, uint16_t preferred_container_bits,
                         KSDATAFORMAT_WAVEFORMATEXTENSIBLE* format) {
    KSDATAFORMAT_WAVEFORMATEXTENSIBLE device{};
    ULONG written = 0;
    NTSTATUS status = filter.intersect(pin, &kEngineRange.DataRange, &device, sizeof device, &written);
    if (!NT_SUCCESS(status)) return status;
    if (written < sizeof device) return STATUS_NO_MATCH;
    device.DataFormat.Flags = 0;  // the engine sends no attribute list

    StreamFormat wanted = FormatOf(device);
    wanted.channels = 2;
    wanted.containerBits = preferred_container_bits;
    wanted.validBits = preferred_container_bits == 16 ? 16 : 24;
    KSDATAFORMAT_WAVEFORMATEXTENSIBLE proposal = MakeFormat(wanted);
    if (NT_SUCCESS(status = Propose(filter, pin, &proposal))) {
        *format = proposal;
        return status;
    }
    if (NT_SUCCESS(status = Propose(filter, pin, &device))) *format = device;
    return status;
}

}  // namespace audioengine
