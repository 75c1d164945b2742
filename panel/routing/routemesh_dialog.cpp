#include "panel/routing/routemesh_dialog.h"

#include <algorithm>
#include <cstring>

#include "panel/face/panel_images.h"
#include "panel/routing/routemesh_layout.h"

namespace pellor::panel {

juce::Point<float> CurveControl(juce::Point<float> from, juce::Point<float> to) {
    const float h = from.getDistanceFrom(to);
    return {from.x <= to.x ? from.x + h / 2 : from.x - h / 2, from.y + 20};
}

RouteMeshDialog::RouteMeshDialog()
    : backgroundSmall(LoadPanelImage(images::kRouteMeshSmallOff)),
      backgroundLarge(LoadPanelImage(images::kRouteMeshLargeOff)),
      litSmall(LoadPanelImage(images::kRouteMeshSmallOn)),
      litLarge(LoadPanelImage(images::kRouteMeshLargeOn)) {
    for (const auto& column : routemesh::kColumns) {
        for (int n = 1; n <= column.count; ++n) {
            auto button = std::make_unique<ZARVRMButton>(juce::String(column.label.data(), column.label.size()) + juce::String(n),
                                                         column.client, n - 1, column.isDestination);
            button->setDesignBounds(column.x, routemesh::RowY(n - 1), routemesh::kButtonWidth, routemesh::kButtonHeight);
            const auto caption = juce::String(column.header.data(), column.header.size()) + " " + juce::String(n);
            button->setTooltip(caption + (column.isDestination
                                              ? ": drag a source here; double-click a cable to remove it"
                                              : ": drag onto a recording channel; press again to move its cable"));
            buttons.push_back(std::move(button));
        }
    }
    for (const auto& layout : routemesh::kToggles) {
        auto toggle = std::make_unique<ZARVImageButton>(juce::String(layout.name.data(), layout.name.size()));
        toggle->setTooltip(juce::String(layout.caption.data(), layout.caption.size()));
        toggle->setDesignBounds(layout.x, layout.y, routemesh::kToggleWidth, routemesh::kToggleHeight);
        toggle->setClickingTogglesState(true);
        toggles.push_back(std::move(toggle));
    }
    auto wire = [this](ZARVImageButton& button) {
        button.addListener(this);
        button.addMouseListener(this, false);
        addAndMakeVisible(button);
    };
    for (auto& button : buttons) wire(*button);
    for (auto& toggle : toggles) wire(*toggle);
    setWantsKeyboardFocus(true);  // undo and redo
    setSize(routemesh::kDesignWidth / 2, routemesh::kDesignHeight / 2);
}

RouteMeshDialog::~RouteMeshDialog() {
    paths.clear();
    for (auto& button : buttons) button->removeMouseListener(this);
    for (auto& toggle : toggles) toggle->removeMouseListener(this);
}

juce::Point<float> RouteMeshDialog::scale() const {
    return {static_cast<float>(getWidth()) / routemesh::kDesignWidth,
            static_cast<float>(getHeight()) / routemesh::kDesignHeight};
}

float RouteMeshDialog::strokeWidth() const { return std::max(5.0f, static_cast<float>(getWidth()) * 0.025f) / 2; }

ZARVRMButton* RouteMeshDialog::findButton(const juce::String& name) const {
    for (const auto& button : buttons)
        if (button->getName() == name) return button.get();
    return nullptr;
}

ZARVImageButton* RouteMeshDialog::findToggle(const juce::String& name) const {
    for (const auto& toggle : toggles)
        if (toggle->getName() == name) return toggle.get();
    return nullptr;
}

ZARVRMButton* RouteMeshDialog::buttonAt(const juce::String& label, int number) const {
    return findButton(label + juce::String(number));
}

bool RouteMeshDialog::isToggleOn(const juce::String& name) const { return findToggle(name)->getToggleState(); }

std::vector<const ZARVRMConnectionPath*> RouteMeshDialog::connections() const {
    std::vector<const ZARVRMConnectionPath*> drawn;
    for (const auto& path : paths)
        if (path->hasEnds()) drawn.push_back(path.get());
    return drawn;
}

void RouteMeshDialog::clear() {
    for (auto& toggle : toggles) toggle->setToggleState(false, juce::dontSendNotification);
    clearDrag();
    paths.clear();
    for (auto& button : buttons) button->connected = false;
    rebuildRecord();
    resized();
    repaint();
}

void RouteMeshDialog::loadFromState(const MixerState& loaded) {
    clear();
    for (uint32_t client = 0; client < kClientCount; ++client) {
        for (uint32_t channel = 0; channel < kChannelsPerClient; ++channel) {
            const RouteEntry& entry = loaded.routes[client][channel];
            if (entry.playbackRouted == 0) continue;
            const int number = static_cast<int>(channel) + 1;
            auto* source = buttonAt(client == CLIENT_INPUTS ? "PhysicIn" : client == CLIENT_ASIO ? "ASIOout" : "WDMout", number);
            if (entry.exclusive != 0)
                findToggle(client == CLIENT_ASIO ? "muteASIO" : "muteWDM")->setToggleState(true, juce::dontSendNotification);
            // A target outside the table names no destination.
            if (entry.targetClient >= kClientCount || entry.targetChannel >= kChannelsPerClient) continue;
            if (loaded.routes[entry.targetClient][entry.targetChannel].captureRouted == 0) continue;
            auto* destination = buttonAt(entry.targetClient == CLIENT_ASIO ? "ASIOin" : "WDMin",
                                         static_cast<int>(entry.targetChannel) + 1);
            // Clients 0 and 1 share the WDM source buttons; a source keeps its first connection.
            if (source == nullptr || destination == nullptr || source->connected) continue;
            const auto from = source->getPosition().toFloat();
            connect(*source, *destination, CurveControl(from, destination->getPosition().toFloat()));
        }
    }
    findToggle("mixVirtual12")->setToggleState(loaded.mirrorPair2 != 0, juce::dontSendNotification);
    findToggle("mixVirtual34")->setToggleState(loaded.mirrorPair3 != 0, juce::dontSendNotification);
    rebuildRecord();
    repaint();
}

void RouteMeshDialog::connect(ZARVRMButton& a, ZARVRMButton& b, juce::Point<float> control) {
    paths.push_back(std::make_unique<ZARVRMConnectionPath>(a, b, control, scale(), [this] { repaint(); }));
}

void RouteMeshDialog::commitRouting() {
    const MixerState before = state;
    rebuildRecord();
    repaint();
    remember(before);
    sendActionMessage(kUpdateMessage);
}

void RouteMeshDialog::rebuildRecord() {
    // Paths detached by a drag that ended elsewhere are gone for good. A drag still holding one
    // goes on as a new connection from the same source.
    if (drag.pickedUp != nullptr && !drag.pickedUp->hasEnds()) drag.pickedUp = nullptr;
    std::erase_if(paths, [](const auto& path) { return !path->hasEnds(); });
    state = MixerState{};
    const bool muteWdm = isToggleOn("muteWDM");
    const bool muteAsio = isToggleOn("muteASIO");
    for (const auto& path : paths) {
        const ZARVRMButton& source = *path->source;
        const ZARVRMButton& destination = *path->destination;
        RouteEntry& entry = state.routes[source.client][source.channel];
        entry.playbackRouted = 1;
        entry.targetClient = static_cast<uint32_t>(destination.client);
        entry.targetChannel = static_cast<uint32_t>(destination.channel);
        entry.exclusive = 0;
        if (source.client == CLIENT_ASIO && muteAsio) state.routes[CLIENT_ASIO][source.channel].exclusive = 1;
        if (source.client == CLIENT_ENDPOINT && muteWdm) {
            state.routes[CLIENT_ENDPOINT][source.channel].exclusive = 1;
            state.routes[CLIENT_SPARE][source.channel].exclusive = 1;
        }
        if (destination.isDestination) state.routes[destination.client][destination.channel].captureRouted += 1;
    }
    state.mirrorPair2 = isToggleOn("mixVirtual12") ? 1 : 0;
    state.mirrorPair3 = isToggleOn("mixVirtual34") ? 1 : 0;
    refreshLights();
}

void RouteMeshDialog::routingPart(MixerState& destination) const {
    destination.mirrorPair2 = state.mirrorPair2;
    destination.mirrorPair3 = state.mirrorPair3;
    std::memcpy(destination.routes, state.routes, sizeof destination.routes);
}

void RouteMeshDialog::refreshLights() {
    for (auto& button : buttons) button->setToggleState(false, juce::dontSendNotification);
    for (const auto& path : paths) {
        if (!path->hasEnds()) continue;
        path->source->setToggleState(true, juce::dontSendNotification);
        path->destination->setToggleState(true, juce::dontSendNotification);
    }
}

void RouteMeshDialog::resized() {
    const auto s = scale();
    const bool large = getWidth() > backgroundSmall.getWidth() * 1.3;
    const auto& off = large ? backgroundLarge : backgroundSmall;
    const auto& on = large ? litLarge : litSmall;
    // The button artwork is cut from the background scaled to the editor.
    const auto offScaled = off.isValid() ? off.rescaled(getWidth(), getHeight(), juce::Graphics::highResamplingQuality) : off;
    const auto onScaled = on.isValid() ? on.rescaled(getWidth(), getHeight(), juce::Graphics::highResamplingQuality) : on;
    auto place = [&](ZARVImageButton& button) {
        button.setBounds(button.getScaledBounds(s.x, s.y));
        if (offScaled.isValid() && onScaled.isValid()) button.setImagesFromSkins(offScaled, onScaled);
    };
    for (auto& button : buttons) place(*button);
    for (auto& toggle : toggles) place(*toggle);
}

void RouteMeshDialog::paint(juce::Graphics& g) {
    const bool large = getWidth() > backgroundSmall.getWidth() * 1.3;
    const auto& background = large ? backgroundLarge : backgroundSmall;
    g.setOpacity(1.0f);
    g.drawImage(background, getLocalBounds().toFloat());
}

void RouteMeshDialog::paintOverChildren(juce::Graphics& g) {
    const auto s = scale();
    const float width = strokeWidth();
    const juce::PathStrokeType stroke(width, juce::PathStrokeType::curved, juce::PathStrokeType::rounded);
    for (const auto& path : paths) {
        if (!path->hasEnds()) continue;
        g.setColour(juce::Colour(path->colour));
        g.strokePath(path->curve(s), stroke);
        // End marks: a dot on the source, a ring on the destination.
        g.fillEllipse(juce::Rectangle<float>(width * 3, width * 3).withCentre(path->source->centre()));
        g.drawEllipse(juce::Rectangle<float>(width * 3, width * 3).withCentre(path->destination->centre()), width);
    }
    if (drag.banding) {
        juce::Path band;
        band.startNewSubPath(drag.start);
        band.quadraticTo(drag.control, drag.end);
        g.setColour(juce::Colour(kRubberBandColour));
        g.strokePath(band, stroke);
    }
}

}  // namespace pellor::panel
