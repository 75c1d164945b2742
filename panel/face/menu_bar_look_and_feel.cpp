#include "panel/face/menu_bar_look_and_feel.h"

#include <algorithm>
#include <cmath>

namespace pellor::panel {

void PopupMenuLookandFeel::drawMenuBarBackground(juce::Graphics& g, int width, int height, bool,
                                                 juce::MenuBarComponent&) {
    g.setColour(juce::Colour(0xffd3d3d3));
    g.fillRect(0, 0, width, height);
}

int PopupMenuLookandFeel::getMenuBarItemWidth(juce::MenuBarComponent& bar, int itemIndex, const juce::String& text) {
    const auto width = [&](const juce::String& name) {
        return static_cast<int>(std::ceil(getMenuBarFont(bar, itemIndex, name).getStringWidthFloat(name)));
    };
    // 20 pixels around each title, less on a narrow bar, so that every title stays whole.
    int padding = kTitlePadding;
    if (auto* model = bar.getModel()) {
        const auto names = model->getMenuBarNames();
        int texts = 0;
        for (const auto& name : names) texts += width(name);
        if (!names.isEmpty()) padding = std::clamp((bar.getWidth() - texts) / names.size(), 4, kTitlePadding);
    }
    return width(text) + padding;
}

void PopupMenuLookandFeel::drawMenuBarItem(juce::Graphics& g, int width, int height, int itemIndex,
                                           const juce::String& text, bool, bool, bool,
                                           juce::MenuBarComponent& bar) {
    if (text == "RouteMESH" && routingMarked && routingMarked()) {
        g.setColour(juce::Colour(0xff808080));
        g.fillRect(0, 0, width, height);
    }
    g.setColour(juce::Colour(0xff000000));
    g.setFont(getMenuBarFont(bar, itemIndex, text));
    g.drawFittedText(text, 0, 0, width, height, juce::Justification::centred, 1);
}

}  // namespace pellor::panel
