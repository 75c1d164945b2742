#include "panel/face/tray_icon.h"

#include "panel/face/panel_images.h"

namespace pellor::panel {

ZARVSystemTrayIconComponent::ZARVSystemTrayIconComponent() {
    const auto icon = LoadPanelImage(images::kTrayIcon);
    setIconImage(icon, icon);
    setIconTooltip("Pellor p3 Panel");
}

void ZARVSystemTrayIconComponent::mouseUp(const juce::MouseEvent&) { sendActionMessage(kClickedMessage); }

}  // namespace pellor::panel
