#include "USBCoreDrv/settings.h"

namespace core {

// The machine has no registry yet: nothing is kept across device starts.
NTSTATUS SaveMixerState(CoreObject*, const pellor::MixerState&) { return STATUS_SUCCESS; }

}  // namespace core
