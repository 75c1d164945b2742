// The RouteMESH editor driven by mouse events as the framework delivers them: press, drag and
// release on the button where the gesture starts, then the entry into the button under the
// released pointer.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <optional>
#include <vector>

#include "panel/routing/routemesh_dialog.h"
#include "panel/routing/routemesh_layout.h"
#include "panel/tests/test_support.h"

namespace pellor::panel {
namespace {

using testing::MouseAt;

// Drives the routing editor with synthetic mouse events and then checks the connections it draws,
// the record it keeps and the update messages it sends. A gesture is delivered to the editor's
// handlers with the button as the event's component, while the later gesture tests send theirs
// through a real window. In the record a route has two ends: the source's entry names its target,
// and the target's entry counts its sources. Clients 3, 0 and 2 are the physical, WDM and ASIO
// channels, numbered from 0, so ASIOin2 is client 2, channel 1. Messages arrive asynchronously and
// must be delivered before they are counted.
class RouteMesh : public ::testing::Test {
protected:
    RouteMesh() {
        // At the design size the layout is not scaled, so the positions and distances in the tests
        // are plain design units.
        editor.setSize(routemesh::kDesignWidth, routemesh::kDesignHeight);
        editor.addActionListener(&log);
    }
    // The log is declared after the editor and destroyed before it, so it has to be unregistered
    // while both still exist.
    ~RouteMesh() override { editor.removeActionListener(&log); }

    ZARVRMButton& button(const char* name) {
        auto* found = editor.findButton(name);
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    // Presses `from` at `grip` (its own coordinates), drags to the centre of `to` and releases.
    void drag(ZARVRMButton& from, juce::Point<float> grip, juce::Component& to) {
        // Both buttons lie in the editor, so subtracting the position of `from` turns the target's
        // centre into coordinates of `from`. From PhysicIn1 at (99, 113) to ASIOin6, whose centre
        // is (466, 358), the target is (367, 245).
        const auto target = to.getBounds().toFloat().getCentre() - from.getPosition().toFloat();
        editor.mouseDown(MouseAt(from, grip, true));
        editor.mouseDrag(MouseAt(from, (grip + target) / 2, true));
        editor.mouseDrag(MouseAt(from, target, true));
        editor.mouseUp(MouseAt(from, target, false));
        // During a drag the framework keeps sending events to the component that was pressed; the
        // one under the pointer hears of it only after the release, so this must come last.
        editor.mouseEnter(MouseAt(to, to.getLocalBounds().toFloat().getCentre(), false));
    }

    // Presses the centre of the button. On a source that is already connected this grips its cable
    // and moves it instead of starting a new one.
    void connect(const char* from, const char* to) {
        auto& source = button(from);
        drag(source, source.getLocalBounds().toFloat().getCentre(), button(to));
    }

    const RouteEntry& route(int client, int channel) const { return editor.record().routes[client][channel]; }

    // Returns the total since the fixture was built, not the number since the last call; compare
    // it with an earlier total to count the messages of one action.
    size_t updates() {
        testing::DeliverPendingMessages();
        return static_cast<size_t>(log.messages.size());
    }

    RouteMeshDialog editor;
    testing::MessageLog log;
};

TEST_F(RouteMesh, ButtonsSitAtTheirPlacesScaledToTheEditor) {
    EXPECT_EQ(button("PhysicIn1").getBounds(), juce::Rectangle<int>(99, 113, 36, 30));
    EXPECT_EQ(button("ASIOin6").getBounds(), juce::Rectangle<int>(448, 343, 36, 30));
    EXPECT_EQ(editor.findButton("PhysicIn5"), nullptr);
    editor.setSize(262, 221);
    // The button shrinks with the editor, from 36 x 30 at the design size to 18 x 15 here.
    EXPECT_EQ(button("WDMout2").getBounds(), juce::Rectangle<int>(98, 80, 18, 15));
    EXPECT_EQ(editor.findToggle("mixVirtual34")->getBounds(), juce::Rectangle<int>(96, 192, 14, 14));
}

TEST_F(RouteMesh, PhysicalInputToAsioInputWritesBothEnds) {
    connect("PhysicIn1", "ASIOin2");
    const RouteEntry& source = route(3, 0);
    EXPECT_EQ(source.playbackRouted, 1u);
    EXPECT_EQ(source.targetClient, 2u);
    EXPECT_EQ(source.targetChannel, 1u);
    EXPECT_EQ(source.exclusive, 0u);
    EXPECT_EQ(route(2, 1).captureRouted, 1u);
    EXPECT_TRUE(button("PhysicIn1").connected);
    // The flag marks a connected source only. A destination stays unmarked because it can take
    // several cables.
    EXPECT_FALSE(button("ASIOin2").connected);
    ASSERT_EQ(editor.connections().size(), 1u);
    EXPECT_EQ(editor.connections()[0]->colour, 0xFF008000u);
    EXPECT_EQ(updates(), 1u);
    EXPECT_EQ(log.messages[0], RouteMeshDialog::kUpdateMessage);
}

TEST_F(RouteMesh, DragFromTheDestinationConnectsTheSameWay) {
    connect("WDMin4", "ASIOout6");
    EXPECT_EQ(route(2, 5).playbackRouted, 1u);
    // The record is written from the source's side whichever end the drag began at: ASIOout6 is
    // the source and holds client 0, channel 3, which is WDMin4.
    EXPECT_EQ(route(2, 5).targetClient, 0u);
    EXPECT_EQ(route(2, 5).targetChannel, 3u);
    EXPECT_EQ(route(0, 3).captureRouted, 1u);
    EXPECT_EQ(editor.connections()[0]->colour, 0xFFFFFF00u);
}

TEST_F(RouteMesh, TwoSourcesIntoOneDestinationCountTwo) {
    connect("PhysicIn1", "WDMin1");
    connect("ASIOout3", "WDMin1");
    EXPECT_EQ(route(0, 0).captureRouted, 2u);
    EXPECT_EQ(editor.connections().size(), 2u);
}

TEST_F(RouteMesh, InvalidTargetsEndTheDragWithoutAConnection) {
    connect("PhysicIn1", "WDMout1");  // source onto source
    connect("WDMin1", "ASIOin1");     // destination onto destination
    auto& source = button("PhysicIn2");
    const auto centre = source.getLocalBounds().toFloat().getCentre();
    editor.mouseDown(MouseAt(source, centre, true));
    // The button is 30 high, so a point 60 above its centre is well outside it. No entry event
    // follows, as there is no button under the pointer.
    editor.mouseDrag(MouseAt(source, centre + juce::Point<float>(0, -60), true));
    editor.mouseUp(MouseAt(source, centre + juce::Point<float>(0, -60), false));  // over the background
    EXPECT_TRUE(editor.connections().empty());
    EXPECT_EQ(editor.record().routes[3][1].playbackRouted, 0u);
}

// Pressed anywhere, a connected source picks up its own cable: the drag moves that cable's far
// end and never makes a second connection from the source.
TEST_F(RouteMesh, ConnectedSourceCannotStartASecondConnection) {
    connect("PhysicIn1", "ASIOin2");
    auto& source = button("PhysicIn1");
    drag(source, {2.0f, 2.0f}, button("WDMin1"));  // pressed away from its cable
    ASSERT_EQ(editor.connections().size(), 1u);
    EXPECT_EQ(route(3, 0).targetClient, 0u);
    EXPECT_EQ(route(0, 0).captureRouted, 1u);
    EXPECT_EQ(route(2, 1).captureRouted, 0u);
}

TEST_F(RouteMesh, PressingOnACableMovesIt) {
    connect("PhysicIn1", "ASIOin2");
    auto& source = button("PhysicIn1");
    drag(source, source.getLocalBounds().toFloat().getCentre(), button("WDMin1"));
    ASSERT_EQ(editor.connections().size(), 1u);
    EXPECT_EQ(route(3, 0).targetClient, 0u);
    EXPECT_EQ(route(3, 0).targetChannel, 0u);
    EXPECT_EQ(route(0, 0).captureRouted, 1u);
    // Moving a cable must also take its count off the old destination, or that one would go on
    // looking fed.
    EXPECT_EQ(route(2, 1).captureRouted, 0u);
}

TEST_F(RouteMesh, CableDroppedOnTheBackgroundIsRemoved) {
    connect("WDMout2", "WDMin2");
    auto& source = button("WDMout2");
    const auto centre = source.getLocalBounds().toFloat().getCentre();
    editor.mouseDown(MouseAt(source, centre, true));
    editor.mouseDrag(MouseAt(source, {-40.0f, 200.0f}, true));
    editor.mouseUp(MouseAt(source, {-40.0f, 200.0f}, false));
    EXPECT_TRUE(editor.connections().empty());
    EXPECT_FALSE(source.connected);
    EXPECT_EQ(route(0, 1).playbackRouted, 0u);
}

TEST_F(RouteMesh, DoubleClickOnACableRemovesIt) {
    connect("ASIOout1", "ASIOin1");
    // The curve is asked for at scale 1 in both directions, which matches the design size, so its
    // middle can be used directly as a click position in the editor.
    const auto curve = editor.connections()[0]->curve({1.0f, 1.0f});
    const auto middle = curve.getPointAlongPath(curve.getLength() / 2);
    editor.mouseDoubleClick(MouseAt(editor, middle, false, 2));
    EXPECT_TRUE(editor.connections().empty());
    EXPECT_FALSE(button("ASIOout1").connected);
    EXPECT_EQ(route(2, 0).playbackRouted, 0u);
    // ASIOout1 and ASIOin1 share this entry, the one as source and the other as destination, so
    // removing the cable has to clear both fields.
    EXPECT_EQ(route(2, 0).captureRouted, 0u);
}

TEST_F(RouteMesh, MuteWdmMarksBothWdmClientsExclusive) {
    connect("WDMout3", "ASIOin1");
    connect("ASIOout2", "WDMin5");
    editor.findToggle("muteWDM")->triggerClick();
    // triggerClick only posts the click, so the record does not change until the messages have
    // been delivered.
    testing::DeliverPendingMessages();
    EXPECT_EQ(route(0, 2).exclusive, 1u);
    EXPECT_EQ(route(1, 2).exclusive, 1u);
    EXPECT_EQ(route(2, 1).exclusive, 0u);

    editor.findToggle("muteASIO")->triggerClick();
    editor.findToggle("mixVirtual34")->triggerClick();
    testing::DeliverPendingMessages();
    EXPECT_EQ(route(2, 1).exclusive, 1u);
    EXPECT_EQ(editor.record().mirrorPair2, 0u);
    EXPECT_EQ(editor.record().mirrorPair3, 1u);
}

// Gestures below go through the editor's own window, so the framework picks the components.
TEST_F(RouteMesh, CommitDuringACableDragLetsTheDragGoOnAsANewConnection) {
    connect("PhysicIn1", "ASIOin2");
    testing::RealMouse mouse(editor);
    const auto grip = mouse.centreOf(button("PhysicIn1"));
    mouse.press(grip);
    // Far enough to take the cable off its destination while the button stays down; the toggle
    // then commits the record in the middle of the gesture.
    mouse.dragTo(grip + juce::Point<float>(40, 40));  // lifts the cable off
    editor.findToggle("mixVirtual12")->triggerClick();  // what a key press on the focused toggle does
    testing::DeliverPendingMessages();
    EXPECT_EQ(route(3, 0).playbackRouted, 0u);  // the lifted cable is gone from the record

    const auto drop = mouse.centreOf(button("WDMin1"));
    mouse.dragTo(drop);
    mouse.release(drop);

    ASSERT_EQ(editor.connections().size(), 1u);
    EXPECT_EQ(route(3, 0).playbackRouted, 1u);
    EXPECT_EQ(route(3, 0).targetClient, 0u);
    EXPECT_EQ(route(0, 0).captureRouted, 1u);
    EXPECT_EQ(route(2, 1).captureRouted, 0u);
    EXPECT_EQ(editor.record().mirrorPair2, 1u);
}

TEST_F(RouteMesh, CableDroppedWhereItCannotConnectLeavesTheRecordAtOnce) {
    const char* const targets[] = {"WDMout1", "ASIOout6"};  // sources cannot take a source's cable
    for (const char* target : targets) {
        editor.clear();
        connect("PhysicIn1", "ASIOin2");
        // Taken after the reset and the connection, so the messages of both are already counted
        // and the check below sees just the one for the removal.
        const auto before = updates();
        {
            testing::RealMouse mouse(editor);
            mouse.drag(mouse.centreOf(button("PhysicIn1")), mouse.centreOf(button(target)));
        }
        EXPECT_TRUE(editor.connections().empty()) << target;
        EXPECT_EQ(route(3, 0).playbackRouted, 0u) << target;
        EXPECT_EQ(route(2, 1).captureRouted, 0u) << target;
        EXPECT_EQ(updates(), before + 1) << target;
    }
}

// A cable passing over a button is not picked up by a press on that button: the press starts
// from the button, whatever part of it is pressed, and the cable keeps its route. The
// PhysicIn1 -> ASIOin1 cable runs through the lower part of WDMout1.
TEST_F(RouteMesh, APressOnASourceStartsFromItAndLeavesACableOverItAlone) {
    const juce::Point<float> grips[] = {{18.0f, 25.0f}, {18.0f, 15.0f}, {3.0f, 27.0f}};  // lower part, centre, corner
    for (const auto grip : grips) {
        SCOPED_TRACE(grip.toString());
        editor.clear();
        testing::RealMouse mouse(editor);
        mouse.drag(mouse.centreOf(button("PhysicIn1")), mouse.centreOf(button("ASIOin1")));
        auto& wdmPlay = button("WDMout1");
        const auto pressAt = wdmPlay.getPosition().toFloat() + grip;
        ASSERT_TRUE(editor.connections()[0]->hits(juce::Rectangle<float>(10, 10).withCentre(pressAt), {1, 1}) ||
                    grip.y < 20)
            << "the cable should pass under the lower grip";
        mouse.drag(pressAt, mouse.centreOf(button("WDMin2")));

        ASSERT_EQ(editor.connections().size(), 2u);
        EXPECT_EQ(route(3, 0).playbackRouted, 1u);  // INPUTS 1 -> ASIO REC 1 kept
        EXPECT_EQ(route(3, 0).targetClient, 2u);
        EXPECT_EQ(route(3, 0).targetChannel, 0u);
        EXPECT_EQ(route(2, 0).captureRouted, 1u);
        EXPECT_EQ(route(0, 0).playbackRouted, 1u);  // WDM PLAY 1 -> WDM REC 2 made
        EXPECT_EQ(route(0, 0).targetClient, 0u);
        EXPECT_EQ(route(0, 0).targetChannel, 1u);
        EXPECT_EQ(route(0, 1).captureRouted, 1u);
        EXPECT_TRUE(wdmPlay.connected);
    }
}

// A press on the background, even right on a cable, picks nothing up: a drag from there
// neither moves nor removes the cable.
TEST_F(RouteMesh, ACableIsNotPickedUpFromItsMiddle) {
    testing::RealMouse mouse(editor);
    mouse.drag(mouse.centreOf(button("ASIOout1")), mouse.centreOf(button("ASIOin4")));
    const auto curve = editor.connections()[0]->curve({1.0f, 1.0f});
    auto middle = curve.getPointAlongPath(curve.getLength() / 3);
    for (float d = curve.getLength() / 3; editor.getComponentAt(middle.toInt()) != &editor; d += 1.0f)
        middle = curve.getPointAlongPath(d);
    mouse.drag(middle, mouse.centreOf(button("WDMin3")));
    mouse.drag(middle, {10.0f, 10.0f});
    ASSERT_EQ(editor.connections().size(), 1u);
    EXPECT_EQ(route(2, 0).targetChannel, 3u);
    EXPECT_EQ(route(2, 3).captureRouted, 1u);
    EXPECT_EQ(route(0, 2).captureRouted, 0u);
}

// Two cables close together: a double click removes the one nearest the pointer, whichever
// was drawn first, and only that one.
TEST_F(RouteMesh, DoubleClickRemovesTheCableNearestThePointer) {
    struct Cable {
        const char* from;
        const char* to;
    };
    const Cable near{"WDMout2", "ASIOin2"}, other{"WDMout1", "ASIOin2"};
    for (const bool nearFirst : {false, true}) {
        SCOPED_TRACE(nearFirst ? "clicked cable drawn first" : "clicked cable drawn last");
        editor.clear();
        testing::RealMouse mouse(editor);
        for (const Cable& c : nearFirst ? std::array{near, other} : std::array{other, near})
            mouse.drag(mouse.centreOf(button(c.from)), mouse.centreOf(button(c.to)));
        ASSERT_EQ(editor.connections().size(), 2u);
        const auto* clicked = editor.connections()[nearFirst ? 0 : 1];
        const auto* kept = editor.connections()[nearFirst ? 1 : 0];

        // A point on the clicked cable, over the background, 3 to 9 pixels from the other.
        const auto curve = clicked->curve({1.0f, 1.0f});
        std::optional<juce::Point<float>> at;
        for (float d = 0; d < curve.getLength() && !at; d += 0.5f) {
            const auto p = curve.getPointAlongPath(d);
            const float gap = kept->distanceTo(p, {1.0f, 1.0f});
            if (gap > 3.0f && gap < 9.0f && editor.getComponentAt(p.toInt()) == &editor) at = p;
        }
        ASSERT_TRUE(at.has_value()) << "the two cables never run close together";
        mouse.doubleClick(*at);

        ASSERT_EQ(editor.connections().size(), 1u);
        EXPECT_EQ(editor.connections()[0]->source, &button(other.from));
        EXPECT_EQ(route(0, 1).playbackRouted, 0u);
        EXPECT_EQ(route(0, 0).playbackRouted, 1u);
        EXPECT_EQ(route(2, 1).captureRouted, 1u);
        EXPECT_FALSE(button(near.from).connected);
    }
}

// Every change drawn with the mouse is undone by Ctrl+Z and redone by Ctrl+Y or Ctrl+Shift+Z,
// each step announcing the routing it restores; a new change after an undo ends the redo.
TEST_F(RouteMesh, CtrlZUndoesEachChangeAndCtrlYRedoesIt) {
    testing::RealMouse mouse(editor);
    std::vector<MixerState> seen{editor.record()};
    const auto keep = [&] { seen.push_back(editor.record()); };
    mouse.drag(mouse.centreOf(button("PhysicIn1")), mouse.centreOf(button("ASIOin2")));
    keep();
    mouse.drag(mouse.centreOf(button("WDMout3")), mouse.centreOf(button("WDMin1")));
    keep();
    mouse.drag(mouse.centreOf(button("PhysicIn1")), mouse.centreOf(button("WDMin4")));  // moves the first cable
    keep();
    mouse.press(mouse.centreOf(*editor.findToggle("muteWDM")));
    mouse.release(mouse.centreOf(*editor.findToggle("muteWDM")));
    keep();
    const auto curve = editor.connections()[0]->curve({1.0f, 1.0f});
    auto onCable = curve.getPointAlongPath(curve.getLength() / 2);
    for (float d = curve.getLength() / 2; editor.getComponentAt(onCable.toInt()) != &editor; d += 1.0f)
        onCable = curve.getPointAlongPath(d);
    mouse.doubleClick(onCable);
    keep();
    ASSERT_EQ(editor.connections().size(), 1u);

    const juce::KeyPress undo('z', juce::ModifierKeys::commandModifier, 0);
    const juce::KeyPress redo('y', juce::ModifierKeys::commandModifier, 0);
    const juce::KeyPress redoShifted('z', juce::ModifierKeys::commandModifier | juce::ModifierKeys::shiftModifier, 0);
    const auto expectShown = [&](size_t index, const char* when) {
        EXPECT_EQ(0, std::memcmp(&editor.record(), &seen[index], sizeof(MixerState))) << when << " " << index;
    };
    editor.grabKeyboardFocus();
    const auto announced = updates();
    for (size_t i = seen.size() - 1; i > 0; --i) {
        ASSERT_TRUE(mouse.key(undo));
        expectShown(i - 1, "undone to");
    }
    EXPECT_EQ(updates(), announced + seen.size() - 1);
    EXPECT_TRUE(editor.connections().empty());
    EXPECT_FALSE(editor.canUndo());
    mouse.key(undo);  // nothing left: nothing changes
    expectShown(0, "still");

    for (size_t i = 1; i < seen.size(); ++i) {
        ASSERT_TRUE(mouse.key(i % 2 ? redo : redoShifted));
        expectShown(i, "redone to");
    }
    EXPECT_FALSE(editor.canRedo());

    mouse.key(undo);
    mouse.key(undo);
    ASSERT_TRUE(editor.canRedo());
    mouse.drag(mouse.centreOf(button("ASIOout1")), mouse.centreOf(button("ASIOin6")));
    EXPECT_FALSE(editor.canRedo());
    mouse.key(undo);
    expectShown(seen.size() - 3, "after a new change, undone to");
}

// Every button and toggle of the editor says what it is and what it does.
TEST_F(RouteMesh, EveryControlHasATooltip) {
    for (auto* child : editor.getChildren()) {
        auto* control = dynamic_cast<juce::Button*>(child);
        ASSERT_NE(control, nullptr) << child->getName();
        EXPECT_FALSE(control->getTooltip().isEmpty()) << control->getName();
    }
    EXPECT_TRUE(button("WDMout1").getTooltip().startsWith("WDM PLAY 1"));
    EXPECT_TRUE(button("ASIOin2").getTooltip().startsWith("ASIO REC 2"));
}

// A complete record as the editor itself would write it, with a capture count for each target. The
// test that compares the whole record byte for byte depends on that.
MixerState TwoRoutes() {
    MixerState state{};
    state.routes[3][1] = {1, 0, 0, 0, 4, 0, 0};  // PhysicIn2 -> WDMin5
    state.routes[0][4].captureRouted = 1;
    state.routes[2][0] = {1, 0, 2, 0, 3, 1, 0};  // ASIOout1 -> ASIOin4, muted
    state.routes[2][3].captureRouted = 1;
    state.mirrorPair2 = 1;
    return state;
}

TEST_F(RouteMesh, LoadingTwiceShowsEachConnectionOnce) {
    editor.loadFromState(TwoRoutes());
    // A second load that added to the first would show four connections and capture counts of 2;
    // the byte comparison below catches the counts.
    editor.loadFromState(TwoRoutes());
    EXPECT_EQ(editor.connections().size(), 2u);
    EXPECT_TRUE(editor.findToggle("muteASIO")->getToggleState());
    EXPECT_FALSE(editor.findToggle("muteWDM")->getToggleState());
    EXPECT_TRUE(editor.findToggle("mixVirtual12")->getToggleState());
    const MixerState expected = TwoRoutes();
    EXPECT_EQ(0, std::memcmp(&editor.record(), &expected, sizeof expected));
    EXPECT_EQ(updates(), 0u);  // loading announces nothing
}

TEST_F(RouteMesh, LoadingIgnoresRoutesWithoutADestination) {
    MixerState state = TwoRoutes();
    state.routes[0][4].captureRouted = 0;  // PhysicIn2's destination does not receive
    state.routes[3][2] = {1, 0, 9, 0, 1, 0, 0};  // target outside the table
    // Its target, WDMin2, does receive (next line), so the missing source button is the only
    // reason to skip this route.
    state.routes[3][5] = {1, 0, 0, 0, 1, 0, 0};  // no PhysicIn6 button
    state.routes[0][1].captureRouted = 1;
    editor.loadFromState(state);
    ASSERT_EQ(editor.connections().size(), 1u);
    EXPECT_EQ(editor.connections()[0]->source, &button("ASIOout1"));
}

TEST_F(RouteMesh, StrokeWidthFollowsTheEditorWidth) {
    editor.setSize(400, 337);
    EXPECT_EQ(editor.strokeWidth(), 5.0f);  // max(5, 10) / 2
    // At this width the lower bound of 5 applies, and half of it is 2.5.
    editor.setSize(100, 84);
    EXPECT_EQ(editor.strokeWidth(), 2.5f);
}

TEST_F(RouteMesh, NothingHappensWhileDisabled) {
    editor.setEnabled(false);
    // The helper calls the editor's handlers directly and so bypasses the framework's own blocking
    // of disabled components; the editor itself has to ignore the gesture.
    connect("PhysicIn1", "ASIOin2");
    EXPECT_TRUE(editor.connections().empty());
}

}  // namespace
}  // namespace pellor::panel
