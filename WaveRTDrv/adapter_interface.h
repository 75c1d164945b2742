// The private adapter interface miniports and streams reach AdapterCommon through.
#pragma once

#include "platform/portcls/portcls.h"

namespace wavert {

// {7EDA2950-BF9F-11D0-871F-00A0C911B544}
inline constexpr GUID IID_IAdapterCommon = {0x7EDA2950, 0xBF9F, 0x11D0, {0x87, 0x1F, 0x00, 0xA0, 0xC9, 0x11, 0xB5, 0x44}};

struct IAdapterCommon : IUnknown {
    virtual DEVICE_OBJECT* GetDeviceObject() = 0;
    // Forwards a stream's diagnostic event when a render wave port supplied its event trace.
    virtual void WriteEtwEvent(EPcMiniportEngineEvent type, ULONGLONG d1, ULONGLONG d2, ULONGLONG d3, ULONGLONG d4) = 0;
};

}  // namespace wavert
