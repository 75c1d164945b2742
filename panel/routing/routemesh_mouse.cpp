// Mouse gestures of the RouteMESH editor. A drag starts on a button, draws a rubber band, and
// connects when the pointer, released, enters a button of the other kind. A press on a
// connected source picks up that source's own cable, whose far end the drag then moves; a cable
// is never picked up from anywhere else, so a press next to a cable cannot move it. A double
// click removes the cable nearest the pointer.
#include "panel/routing/routemesh_dialog.h"

namespace pellor::panel {

namespace {
constexpr float kDoubleClickBoxSize = 20.0f;  // pixels around the pointer within which a cable is removed
}  // namespace

void RouteMeshDialog::clearDrag() { drag = {}; }

void RouteMeshDialog::abandonDrag() {
    const bool cableLifted = drag.pickedUp != nullptr && !drag.pickedUp->hasEnds();
    clearDrag();
    // The lifted cable is no longer drawn: the device must lose it too.
    if (cableLifted) commitRouting();
}

ZARVRMConnectionPath* RouteMeshDialog::nearestPath(juce::Point<float> at, float boxSize) const {
    const auto box = juce::Rectangle<float>(boxSize, boxSize).withCentre(at);
    ZARVRMConnectionPath* nearest = nullptr;
    float nearestDistance = 0.0f;
    for (const auto& path : paths) {
        if (!path->hits(box, scale())) continue;
        const float distance = path->distanceTo(at, scale());
        if (nearest == nullptr || distance < nearestDistance) {
            nearest = path.get();
            nearestDistance = distance;
        }
    }
    return nearest;
}

ZARVRMConnectionPath* RouteMeshDialog::pathFrom(const ZARVRMButton& source) const {
    for (const auto& path : paths)
        if (path->source == &source) return path.get();
    return nullptr;
}

ZARVRMButton* RouteMeshDialog::buttonUnder(juce::Point<int> at) const {
    for (const auto& button : buttons)
        if (button->isVisible() && button->getBounds().contains(at)) return button.get();
    return nullptr;
}

void RouteMeshDialog::mouseDown(const juce::MouseEvent& e) {
    if (!isEnabled()) return;
    abandonDrag();
    auto* pressed = dynamic_cast<ZARVRMButton*>(e.eventComponent);
    if (pressed == nullptr) return;
    drag.origin = pressed;
    // A connected source cannot start a second connection: the press picks up its own.
    if (pressed->isDestination || !pressed->connected) return;
    if (auto* path = pathFrom(*pressed)) {
        path->pickUp();
        drag.pickedUp = path;
    }
}

void RouteMeshDialog::mouseDrag(const juce::MouseEvent& e) {
    if (!isEnabled() || drag.origin == nullptr) return;
    if (drag.pickedUp != nullptr && drag.pickedUp->hasEnds()) drag.pickedUp->detach();
    drag.start = drag.origin->centre();
    drag.end = e.getEventRelativeTo(this).position;
    drag.control = CurveControl(drag.start, drag.end);
    drag.banding = true;
    repaint();
}

void RouteMeshDialog::mouseUp(const juce::MouseEvent& e) {
    if (!isEnabled()) return;
    for (auto& path : paths) path->restoreColour();
    if (drag.origin == nullptr) return;
    // Over another button the drag waits for that button's mouseEnter, which follows the release.
    const auto* under = buttonUnder(e.getEventRelativeTo(this).getPosition());
    if (under == nullptr || under == drag.origin) {
        clearDrag();
        commitRouting();
        return;
    }
    if (!drag.banding) drag.control = CurveControl(drag.origin->centre(), e.getEventRelativeTo(this).position);
    drag.banding = false;
    repaint();
}

void RouteMeshDialog::mouseEnter(const juce::MouseEvent& e) {
    if (!isEnabled() || drag.origin == nullptr || e.mods.isAnyMouseButtonDown()) return;
    auto* entered = dynamic_cast<ZARVRMButton*>(e.eventComponent);
    if (entered == nullptr || entered == drag.origin) return;
    auto* origin = drag.origin;
    const auto control = drag.control;
    const ZARVRMButton* source = origin->isDestination ? entered : origin;
    if (entered->isDestination == origin->isDestination || source->connected) {
        abandonDrag();
        return;
    }
    clearDrag();
    connect(*origin, *entered, control);
    commitRouting();
}

void RouteMeshDialog::mouseDoubleClick(const juce::MouseEvent& e) {
    if (!isEnabled()) return;
    auto* path = nearestPath(e.getEventRelativeTo(this).position, kDoubleClickBoxSize);
    if (path == nullptr) return;
    path->detach();
    if (drag.pickedUp == path) clearDrag();
    commitRouting();  // drops the detached path
}

}  // namespace pellor::panel
