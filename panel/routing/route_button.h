// One routable channel of the RouteMESH editor: a source (a channel whose playback or input
// can be sent) or a destination (a recording channel that can receive).
#pragma once

#include "panel/face/image_button.h"

namespace pellor::panel {

class ZARVRMButton : public ZARVImageButton {
public:
    // `name` is the column label followed by the 1-based channel number, e.g. "PhysicIn1".
    ZARVRMButton(const juce::String& name, int client, int channel, bool isDestination);

    // Centre in the editor's coordinates, where connection curves start and end.
    juce::Point<float> centre() const { return getBounds().toFloat().getCentre(); }

    const int client;
    const int channel;  // 0-based
    const bool isDestination;
    bool connected = false;  // only a source is ever connected, to one destination at most
};

}  // namespace pellor::panel
