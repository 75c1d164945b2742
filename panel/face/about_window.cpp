#include "panel/face/about_window.h"

#include "panel/face/panel_images.h"

namespace pellor::panel {

AboutWindow::AboutWindow(juce::String aboutText, int x, int y)
    : text(std::move(aboutText)), textX(x), textY(y), image(LoadPanelImage(images::kAbout)) {
    setSize(image.getWidth(), image.getHeight());

    const auto close = LoadPanelImage(images::kAboutClose);
    const auto closeLit = LoadPanelImage(images::kAboutCloseOn);
    closeButton.setImages(false, true, false, close, 1.0f, {}, closeLit, 1.0f, {}, closeLit, 1.0f, {});
    closeButton.setBounds(116, 171, close.getWidth(), close.getHeight());
    closeButton.addListener(this);
    addAndMakeVisible(closeButton);

    // Lies over the support address printed in the picture.
    linkButton.setURL(juce::URL(kSupportUrl));
    linkButton.setTooltip(kSupportUrl);
    linkButton.setBounds(67, 143, 140, 16);
    addAndMakeVisible(linkButton);
}

AboutWindow::~AboutWindow() { closeButton.removeListener(this); }

void AboutWindow::paint(juce::Graphics& g) {
    g.setColour(juce::Colour(0xff808080));
    g.drawRect(getLocalBounds(), 1);
    g.drawImageAt(image, 0, 0);
    g.drawFittedText(text, textX, textY, 200, 20, juce::Justification::centredLeft, 1, 1.0f);
}

void AboutWindow::buttonClicked(juce::Button* button) {
    if (button != &closeButton) return;
    if (auto* window = findParentComponentOfClass<juce::DialogWindow>()) window->exitModalState(0);
}

}  // namespace pellor::panel
