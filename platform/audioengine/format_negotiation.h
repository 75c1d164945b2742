// Choosing a stream format for an endpoint as the audio system does: the driver's intersection
// with a broad PCM range gives the device format (its rate and its preferred container), then
// the format the application prefers at that rate is proposed through
// KSPROPERTY_PIN_PROPOSEDATAFORMAT; a refused proposal falls back to the device format.
#pragma once

#include "platform/audioengine/stream_format.h"
#include "platform/portcls/ks_client.h"

namespace audioengine {

// `preferred_container_bits` 16 (16 valid) or 32 (24 valid). On success *format is a format
// the pin accepts; otherwise the status of the intersection or of the last proposal.
NTSTATUS NegotiateFormat(pcl::KsFilter& filter, ULONG pin, uint16_t preferred_container_bits,
                         KSDATAFORMAT_WAVEFORMATEXTENSIBLE* format);

}  // namespace audioengine
