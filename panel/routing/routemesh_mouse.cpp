// Mouse gestures of the RouteMESH editor. A drag starts on a button (or on a connection, which
// it picks up), draws a rubber band, and connects when the pointer, released, enters a button
// of the other kind. A double click on a connection removes it.
#include "panel/routing/routemesh_dialog.h"

namespace pellor::panel {

namespace {
constexpr float kPressBoxSize = 10.0f;        // pixels around the pointer that pick up a connection
constexpr float kDoubleClickBoxSize = 20.0f;  // pixels around the pointer that remove one
}  // namespace

void RouteMeshDialog::clearDrag() { drag = {}; }

void RouteMeshDialog::abandonDrag() {
    const bool cableLifted = drag.pickedUp != nullptr && !drag.pickedUp->hasEnds();
    clearDrag();
    // The lifted cable is no longer drawn: the device must lose it too.
    if (cableLifted) commitRouting();
}

ZARVRMConnectionPath* RouteMeshDialog::pathHit(juce::Point<float> at, float boxSize) const {
    const auto box = juce::Rectangle<float>(boxSize, boxSize).withCentre(at);
    for (const auto& path : paths)
        if (path->hits(box, scale())) return path.get();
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
    // A connected source cannot start a second connection; a press on it picks up its own.
    if (pressed != nullptr && !(pressed->connected && !pressed->isDestination)) drag.origin = pressed;
    if (auto* path = pathHit(e.getEventRelativeTo(this).position, kPressBoxSize)) {
        path->pickUp();
        drag.pickedUp = path;
        drag.origin = path->source;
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
    auto* path = pathHit(e.getEventRelativeTo(this).position, kDoubleClickBoxSize);
    if (path == nullptr) return;
    path->detach();
    if (drag.pickedUp == path) clearDrag();
    commitRouting();  // drops the detached path
}

}  // namespace pellor::panel
