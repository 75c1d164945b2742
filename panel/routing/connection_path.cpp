#include "panel/routing/connection_path.h"

namespace pellor::panel {

juce::uint32 ConnectionColourFor(const juce::String& sourceName) {
    if (sourceName.contains("WDM")) return 0xFFFF0000;
    if (sourceName.contains("ASIO")) return 0xFFFFFF00;
    return 0xFF008000;  // physical inputs
}

ZARVRMConnectionPath::ZARVRMConnectionPath(ZARVRMButton& a, ZARVRMButton& b, juce::Point<float> control,
                                           juce::Point<float> scale, std::function<void()> repaint)
    : source(a.isDestination ? &b : &a),
      destination(a.isDestination ? &a : &b),
      colour(ConnectionColourFor(source->getName())),
      savedColour(colour),
      designControl(control.x / scale.x, control.y / scale.y),
      repaintOwner(std::move(repaint)) {
    if (!source->isDestination) source->connected = true;
}

void ZARVRMConnectionPath::detach() {
    for (auto* end : {source, destination})
        if (end != nullptr) end->connected = false;
    source = destination = nullptr;
}

juce::Path ZARVRMConnectionPath::curve(juce::Point<float> scale) const {
    juce::Path path;
    if (!hasEnds()) return path;
    path.startNewSubPath(source->centre());
    path.quadraticTo({designControl.x * scale.x, designControl.y * scale.y}, destination->centre());
    return path;
}

bool ZARVRMConnectionPath::hits(juce::Rectangle<float> box, juce::Point<float> scale) const {
    if (!hasEnds()) return false;
    juce::Point<float> nearest;
    curve(scale).getNearestPoint(box.getCentre(), nearest);
    return box.contains(nearest);
}

float ZARVRMConnectionPath::distanceTo(juce::Point<float> at, juce::Point<float> scale) const {
    juce::Point<float> nearest;
    curve(scale).getNearestPoint(at, nearest);
    return nearest.getDistanceFrom(at);
}

void ZARVRMConnectionPath::pickUp() {
    colour = kPickedUpColour;
    startTimer(kPickedUpMs);
    if (repaintOwner) repaintOwner();
}

void ZARVRMConnectionPath::restoreColour() {
    stopTimer();
    colour = savedColour;
    if (repaintOwner) repaintOwner();
}

}  // namespace pellor::panel
