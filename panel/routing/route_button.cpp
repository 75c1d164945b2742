#include "panel/routing/route_button.h"

namespace pellor::panel {

ZARVRMButton::ZARVRMButton(const juce::String& name, int clientSlot, int channelIndex, bool destination)
    : ZARVImageButton(name), client(clientSlot), channel(channelIndex), isDestination(destination) {}

}  // namespace pellor::panel
