// Helpers of the live panel tests: waiting in real time while the message loop runs, and
// screenshots of the desktop's windows written to the build's artifacts folder.
#pragma once

#include <functional>

#include <juce_gui_basics/juce_gui_basics.h>

namespace pellor::panel::testing {

// Runs the message loop until `done` holds or `timeoutMs` passed; returns `done()`.
inline bool PumpUntil(const std::function<bool()>& done, int timeoutMs) {
    const auto end = juce::Time::getMillisecondCounter() + static_cast<juce::uint32>(timeoutMs);
    while (!done()) {
        if (juce::Time::getMillisecondCounter() >= end) return done();
        juce::MessageManager::getInstance()->runDispatchLoopUntil(20);
    }
    return true;
}

inline void PumpFor(int ms) { PumpUntil([] { return false; }, ms); }

// The build's artifacts folder (created on first use).
inline juce::File ArtifactsFolder() {
    const juce::File folder(PELLOR_ARTIFACTS_DIR);
    folder.createDirectory();
    return folder;
}

// The picture of `window`, written as a PNG named `name`; with `popupsOver`, every popup menu
// that overlaps it is drawn over it at its place.
inline juce::File Screenshot(juce::Component& window, const juce::String& name, bool popupsOver = false) {
    const auto area = window.getScreenBounds();
    juce::Rectangle<int> whole = area;
    auto& desktop = juce::Desktop::getInstance();
    const auto over = [&](juce::Component* c) {
        return popupsOver && c != &window && c->isVisible() && c->getScreenBounds().intersects(area) &&
               dynamic_cast<juce::TopLevelWindow*>(c) == nullptr;  // popup menus are plain components
    };
    for (int i = 0; i < desktop.getNumComponents(); ++i)
        if (auto* c = desktop.getComponent(i); over(c)) whole = whole.getUnion(c->getScreenBounds());
    juce::Image image(juce::Image::RGB, whole.getWidth(), whole.getHeight(), true);
    {
        juce::Graphics g(image);
        g.fillAll(juce::Colours::white);
        const auto draw = [&](juce::Component& c) {
            g.drawImageAt(c.createComponentSnapshot(c.getLocalBounds(), true, 1.0f),
                          c.getScreenX() - whole.getX(), c.getScreenY() - whole.getY());
        };
        draw(window);
        for (int i = 0; i < desktop.getNumComponents(); ++i)
            if (auto* c = desktop.getComponent(i); over(c)) draw(*c);
    }
    const auto file = ArtifactsFolder().getChildFile(name);
    file.deleteFile();
    juce::FileOutputStream out(file);
    juce::PNGImageFormat().writeImageToStream(image, out);
    return file;
}

}  // namespace pellor::panel::testing
