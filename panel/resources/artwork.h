// The generator's drawings, one function per image family. Each returns an ARGB image of the
// exact size given.
#pragma once

#include <juce_graphics/juce_graphics.h>

namespace pellor::panel::art {

// Main-window skin, drawn in 510 x 548 design units and scaled to width x height; `on` lights
// every button.
juce::Image MainSkin(int width, int height, bool on);
// The lit level-meter strip with its bezel, 53 x 329.
juce::Image LevelMeterStrip(int width, int height);
// A fader knob; `highlight` tints it.
juce::Image FaderKnob(int width, int height, bool highlight);
juce::Image AboutPicture(int width, int height);
juce::Image AboutClose(int width, int height, bool lit);
juce::Image TrayIcon(int width, int height);
// RouteMESH editor background in 524 x 442 design units; `on` lights every button.
juce::Image RouteMeshSkin(int width, int height, bool on);
// Loopback editor background in 322 x 344 design units; `on` lights both buttons.
juce::Image LoopbackSkin(int width, int height, bool on);

}  // namespace pellor::panel::art
