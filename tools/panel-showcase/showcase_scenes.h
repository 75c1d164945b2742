// The windows the showcase opens, each built on the same made-up device state.
#pragma once

#include <memory>
#include <vector>

#include <juce_gui_basics/juce_gui_basics.h>

namespace pellor::showcase {

struct Scene {
    juce::String title;
    juce::String fileName;  // of its screenshot
    std::unique_ptr<juce::Component> content;
};

// The main face at its large and small size, the routing editor with three connections and the
// loopback editor with the virtual pair chosen.
std::vector<Scene> MakeScenes();

}  // namespace pellor::showcase
