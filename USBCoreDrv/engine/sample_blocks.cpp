// The choice between the builds of the sample blocks, made once at engine creation.
#include "USBCoreDrv/engine/sample_blocks.h"

namespace core {

const SampleBlocks& ChooseSampleBlocks() {
    const SampleBlocks* shuffle = ShuffleSampleBlocks();
    return shuffle != nullptr ? *shuffle : PortableSampleBlocks();
}

}  // namespace core
