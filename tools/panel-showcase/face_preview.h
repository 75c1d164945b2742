// The main window's face as the panel draws it: menu bar, skin, input buttons, linked faders
// with their dB readouts, sample rate and the four meters, laid out at the skin's rectangles.
#pragma once

#include <array>
#include <memory>

#include <juce_gui_basics/juce_gui_basics.h>

#include "panel/face/db_label_look_and_feel.h"
#include "panel/face/image_button.h"
#include "panel/face/level_meter.h"
#include "panel/face/menu_bar_look_and_feel.h"
#include "panel/face/slider_look_and_feel.h"
#include "panel/face/slider_stereo_group.h"
#include "shared/mixer_state.h"

namespace pellor::showcase {

class FacePreview : public juce::Component, private juce::MenuBarModel {
public:
    // `meterBytes` stand for the four meter bytes of the status block (inputs L/R, outputs L/R)
    // and must outlive the preview.
    FacePreview(const MixerState& state, const std::array<uint8_t, 4>& meterBytes);
    ~FacePreview() override;

    void paint(juce::Graphics&) override;
    void resized() override;

    // Moves every meter one tick towards its byte.
    void tickMeters();

private:
    juce::StringArray getMenuBarNames() override { return {"Options", "RouteMESH", "Help"}; }
    juce::PopupMenu getMenuForIndex(int, const juce::String&) override { return {}; }
    void menuItemSelected(int, int) override {}

    panel::PopupMenuLookandFeel menuLook;
    panel::ZarvSliderLookAndFeel2 sliderLook;
    panel::ZARVdBLabelLookAndFeel dbLook;
    juce::MenuBarComponent menuBar{this};
    int menuBarHeight;
    juce::Image skinOff, skinOn;
    std::array<std::unique_ptr<panel::ZARVImageButton>, 6> buttons;
    juce::Slider leftFader, rightFader;
    std::unique_ptr<panel::SliderStereoGroup2> faders;
    juce::Label dbLeft, dbRight, sampleRate;
    std::array<panel::LevelMeter2, 4> meters;
};

}  // namespace pellor::showcase
