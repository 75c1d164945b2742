// The tray icon shown while a device is attached; a click on it asks the main window to show
// itself with the action message "try_icon_clicked".
#pragma once

#include <juce_gui_extra/juce_gui_extra.h>

namespace pellor::panel {

class ZARVSystemTrayIconComponent : public juce::SystemTrayIconComponent, public juce::ActionBroadcaster {
public:
    static constexpr const char* kClickedMessage = "try_icon_clicked";

    // Sets the embedded icon image and the tooltip "Pellor p3 Panel".
    ZARVSystemTrayIconComponent();

    void mouseDown(const juce::MouseEvent&) override {}
    void mouseUp(const juce::MouseEvent&) override;
    void mouseDoubleClick(const juce::MouseEvent&) override {}
};

}  // namespace pellor::panel
