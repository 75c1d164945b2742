// The main window's flat menu bar: light grey, black titles, and the "RouteMESH" title
// grey-backed while routing or the loopback input is active on the device.
#pragma once

#include <functional>

#include <juce_gui_basics/juce_gui_basics.h>

namespace pellor::panel {

class PopupMenuLookandFeel : public juce::LookAndFeel_V4 {
public:
    // Answers whether the "RouteMESH" title is to be marked: the owner returns true only while
    // its status block is mapped and routing is active or the input-loop flag is 0.
    std::function<bool()> routingMarked;

    static constexpr int kTitlePadding = 20;  // pixels around a menu title on a wide bar

    void drawMenuBarBackground(juce::Graphics&, int width, int height, bool isMouseOverBar,
                               juce::MenuBarComponent&) override;
    int getMenuBarItemWidth(juce::MenuBarComponent&, int itemIndex, const juce::String& itemText) override;
    void drawMenuBarItem(juce::Graphics&, int width, int height, int itemIndex, const juce::String& itemText,
                         bool isMouseOverItem, bool isMenuOpen, bool isMouseOverBar,
                         juce::MenuBarComponent&) override;
};

}  // namespace pellor::panel
