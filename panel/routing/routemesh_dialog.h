// The RouteMESH editor: physical inputs and the playback channels of Windows audio and ASIO
// are patched with the mouse to the recording channels of Windows audio and ASIO. Every change
// is rebuilt into the route table and mirror flags of a settings record and announced with
// "routeMesh_update"; the main window writes it to the device. Every change made here can be
// undone and redone (Ctrl+Z, Ctrl+Y or Ctrl+Shift+Z, or the main window's menu).
#pragma once

#include <memory>
#include <vector>

#include <juce_gui_basics/juce_gui_basics.h>

#include "panel/routing/connection_path.h"
#include "panel/routing/route_button.h"
#include "shared/mixer_state.h"

namespace pellor::panel {

class RouteMeshDialog : public juce::Component, public juce::ActionBroadcaster, private juce::Button::Listener {
public:
    static constexpr const char* kUpdateMessage = "routeMesh_update";
    static constexpr juce::uint32 kRubberBandColour = 0xFFFFA500;

    RouteMeshDialog();
    ~RouteMeshDialog() override;

    // All toggles off, every connection removed.
    void clear();
    // Clears the editor and draws the connections, mute toggles and mirror toggles of `state`.
    // The editor's record follows what is drawn; nothing is announced.
    void loadFromState(const MixerState& state);
    // Rebuilds the record from the drawn connections, keeps the change for undo when the
    // routing changed, and sends "routeMesh_update".
    void commitRouting();
    // Removes every connection and toggle, as a change that can be undone; announces nothing
    // (the caller clears the device itself).
    void clearAsChange();
    // Go back to the routing before the last change, or forward again; each announces the
    // restored routing. False when there is nothing to undo or redo.
    bool undo();
    bool redo();
    bool canUndo() const { return history.canUndo(); }
    bool canRedo() const { return history.canRedo(); }
    // Copies the route table and both mirror flags of the editor's record into `destination`.
    void routingPart(MixerState& destination) const;

    ZARVRMButton* findButton(const juce::String& name) const;
    ZARVImageButton* findToggle(const juce::String& name) const;
    // The connections currently drawn (paths with both ends).
    std::vector<const ZARVRMConnectionPath*> connections() const;
    const MixerState& record() const { return state; }
    // Stroke width of connections and the rubber band: max(5, width x 0.025) / 2.
    float strokeWidth() const;

    void paint(juce::Graphics&) override;
    void paintOverChildren(juce::Graphics&) override;
    void resized() override;

    // Own and buttons' mouse events (the buttons report to the editor as their mouse listener).
    void mouseDown(const juce::MouseEvent&) override;
    void mouseDrag(const juce::MouseEvent&) override;
    void mouseUp(const juce::MouseEvent&) override;
    void mouseEnter(const juce::MouseEvent&) override;
    void mouseDoubleClick(const juce::MouseEvent&) override;
    bool keyPressed(const juce::KeyPress&) override;

private:
    class RoutingChange;
    void buttonClicked(juce::Button*) override { commitRouting(); }
    // Keeps the change from `before` to the current record for undo, if there is one.
    void remember(const MixerState& before);
    // Draws `routing` and announces it, without keeping it for undo.
    void restore(const MixerState& routing);

    // Rebuilds the record from the drawn connections and toggles.
    void rebuildRecord();
    void connect(ZARVRMButton& a, ZARVRMButton& b, juce::Point<float> control);
    ZARVRMButton* buttonAt(const juce::String& label, int number) const;
    ZARVRMButton* buttonUnder(juce::Point<int> at) const;
    // Of the connections passing through the box around `at`, the one nearest `at`.
    ZARVRMConnectionPath* nearestPath(juce::Point<float> at, float boxSize) const;
    // The drawn connection from `source`, if any (a source has at most one).
    ZARVRMConnectionPath* pathFrom(const ZARVRMButton& source) const;
    juce::Point<float> scale() const;
    void clearDrag();
    // Ends a drag that connected nothing; a cable it lifted off is removed for good.
    void abandonDrag();
    void refreshLights();
    bool isToggleOn(const juce::String& name) const;

    std::vector<std::unique_ptr<ZARVRMButton>> buttons;
    std::vector<std::unique_ptr<ZARVImageButton>> toggles;
    std::vector<std::unique_ptr<ZARVRMConnectionPath>> paths;
    juce::Image backgroundSmall, backgroundLarge, litSmall, litLarge;

    struct Drag {
        ZARVRMButton* origin = nullptr;
        ZARVRMConnectionPath* pickedUp = nullptr;
        bool banding = false;  // a rubber band is drawn from start over control to end
        juce::Point<float> start, control, end;
    } drag;

    MixerState state{};
    juce::UndoManager history;
};

// Control point of a connection curve from `from` towards `to`: half their distance sideways
// (towards `to`) and 20 pixels down.
juce::Point<float> CurveControl(juce::Point<float> from, juce::Point<float> to);

}  // namespace pellor::panel
