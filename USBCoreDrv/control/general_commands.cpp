// GROUP_GENERAL: identification and constants.
#include "USBCoreDrv/control/control_dispatch.h"

namespace core {

using namespace pellor;

// The core object is not used, so these answers are the same with or without a running engine.
NTSTATUS HandleGeneralCommand(CoreObject*, ControlMessage* message) {
    switch (message->command()) {
    case GEN_IDENTIFY:
    case GEN_IDENTIFY_ALT:
        message->setU32(msg::kIdentifyA, 1);
        message->setU32(msg::kIdentifyB, 1);
        return STATUS_SUCCESS;
    case GEN_GET_CHANNEL_COUNTS:
        message->setU32(msg::kChannelsOut, kUsbChannels);
        message->setU32(msg::kChannelsIn, kUsbChannels);
        return STATUS_SUCCESS;
    case GEN_GET_FLAG_BYTE:
        message->setU32(msg::kFlagByte, 0);
        return STATUS_SUCCESS;
    case GEN_GET_ONE:
        message->setU32(msg::kGetOne, 1);
        return STATUS_SUCCESS;
    // These numbers succeed with the message unchanged, whereas a number not listed fails, so
    // removing one would turn a caller's success into an error.
    case 4: case 5: case 8: case 10: case 12: case 13:  // accepted, no effect
        return STATUS_SUCCESS;
    default:
        return STATUS_INVALID_PARAMETER;
    }
}

}  // namespace core
