/*
 * Answers property and event requests on the pins of the wave filters. The format handlers read
 * the pin id from the request's instance data and ask the miniport behind MajorTarget about that
 * pin. A proposed format passes size, depth and rate checks here before ValidateFormat on the
 * miniport decides. Format-change events are handed to the port's event list, and the handlers
 * keep no state of their own.
 */
#include "WaveRTDrv/wavert_properties.h"

#include "WaveRTDrv/wavert_miniport.h"

namespace wavert {

namespace {

// The pin id of a pin property's instance, or false when the instance is too short.
bool InstancePin(const PCPROPERTY_REQUEST* request, ULONG* pin) {
    // The pin id is the first ULONG, but two must be present, as in the PinId and Reserved pair of
    // KSP_PIN.
    if (request->InstanceSize < 2 * sizeof(ULONG) || request->Instance == nullptr) return false;
    *pin = *static_cast<const ULONG*>(request->Instance);
    return true;
}

// Gives the fullest answer the buffer has room for, the description or else the access flags
// alone, and reports the bytes written in ValueSize.
NTSTATUS BasicSupport(PCPROPERTY_REQUEST* request) {
    ULONG access = request->PropertyItem->Flags;
    if (request->ValueSize >= sizeof(KSPROPERTY_DESCRIPTION)) {
        *static_cast<KSPROPERTY_DESCRIPTION*>(request->Value) = {access, sizeof(KSPROPERTY_DESCRIPTION), {}, 0, 0};
        request->ValueSize = sizeof(KSPROPERTY_DESCRIPTION);
        return STATUS_SUCCESS;
    }
    if (request->ValueSize >= sizeof(ULONG)) {
        *static_cast<ULONG*>(request->Value) = access;
        request->ValueSize = sizeof(ULONG);
        return STATUS_SUCCESS;
    }
    return STATUS_BUFFER_TOO_SMALL;
}

}  // namespace

NTSTATUS PropertyProposedFormat(PCPROPERTY_REQUEST* request) {
    WaveRtMiniport* miniport = MiniportOf(request->MajorTarget);
    ULONG pin;
    if (!InstancePin(request, &pin)) return STATUS_INVALID_PARAMETER;
    PinKind kind = miniport->pinKind(pin);
    if (kind == PIN_KIND_BRIDGE) return STATUS_NOT_SUPPORTED;
    if (kind != PIN_KIND_HOST_RENDER && kind != PIN_KIND_HOST_CAPTURE) return STATUS_INVALID_PARAMETER;
    if (request->Verb & KSPROPERTY_TYPE_BASICSUPPORT) return BasicSupport(request);
    // A zero-length request asks for the size; it is answered before the verb check, so a get
    // learns the size too.
    if (request->ValueSize == 0) {
        request->ValueSize = sizeof(KSDATAFORMAT_WAVEFORMATEXTENSIBLE);
        return STATUS_BUFFER_OVERFLOW;
    }
    if (request->ValueSize < sizeof(KSDATAFORMAT_WAVEFORMATEXTENSIBLE)) return STATUS_BUFFER_TOO_SMALL;
    if (request->Verb & KSPROPERTY_TYPE_GET) return STATUS_INVALID_DEVICE_REQUEST;
    const auto* format = static_cast<const KSDATAFORMAT*>(request->Value);
    if (format->FormatSize > request->ValueSize) return STATUS_INVALID_PARAMETER;  // claims more than was sent
    const auto* wave = reinterpret_cast<const WAVEFORMATEX*>(format + 1);
    // The size checks above keep this header inside the buffer. With the core at 48000, a 44100 Hz
    // proposal ends here.
    if (wave->wBitsPerSample < 16 || wave->nSamplesPerSec != miniport->currentRate()) return STATUS_NO_MATCH;
    return miniport->ValidateFormat(pin, format);
}

// No mode of this driver has a default format, so every valid query is unsupported.
NTSTATUS PropertyProposedFormat2(PCPROPERTY_REQUEST* request) {
    ULONG pin;
    if (!InstancePin(request, &pin) || pin >= MiniportOf(request->MajorTarget)->pinCount()) return STATUS_INVALID_PARAMETER;
    return STATUS_NOT_SUPPORTED;
}

NTSTATUS PropertyComponentId(PCPROPERTY_REQUEST*) { return STATUS_INVALID_DEVICE_REQUEST; }

NTSTATUS EventFormatChange(PCEVENT_REQUEST* request) {
    if (*request->EventItem->Set != KSEVENTSETID_PinCapsChange) return STATUS_INVALID_PARAMETER;
    switch (request->Verb) {
    case PCEVENT_VERB_ADD: {
        if (request->EventEntry == nullptr) return STATUS_UNSUCCESSFUL;
        if (request->EventItem->Id != KSEVENT_PINCAPS_FORMATCHANGE) return STATUS_INVALID_PARAMETER;
        IPortEvents* events = MiniportOf(request->MajorTarget)->portEvents();
        if (events == nullptr) return STATUS_UNSUCCESSFUL;
        events->AddEventToEventList(request->EventEntry);
        return STATUS_SUCCESS;
    }
    // Neither verb has work to do here, so the event id is checked only when adding.
    case PCEVENT_VERB_REMOVE:
    case PCEVENT_VERB_SUPPORT:
        return STATUS_SUCCESS;
    default:
        return STATUS_INVALID_PARAMETER;
    }
}

}  // namespace wavert
