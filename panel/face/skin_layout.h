// Geometry of the main window's skin: every control is a rectangle in design units of the
// 510 x 548 large skin. The image generator draws the controls there and the window places
// (and cuts its button images) at the same rectangles, scaled to its size.
#pragma once

#include <array>
#include <cmath>
#include <string_view>

namespace pellor::panel::skin {

inline constexpr int kDesignWidth = 510;
inline constexpr int kDesignHeight = 548;

struct ControlRect {
    std::string_view name;  // the control's member name
    int x, y, width, height;
};

inline constexpr ControlRect kLineButton{"lineButton", 34, 128, 83, 42};
inline constexpr ControlRect kMicButton{"micButton", 35, 180, 45, 39};
inline constexpr ControlRect kPhantomButton{"phantomButton", 78, 180, 40, 39};
inline constexpr ControlRect kHizButton{"hizButton", 34, 228, 83, 42};
inline constexpr ControlRect kMicHizButton{"micHizButton", 34, 278, 83, 42};
inline constexpr ControlRect kInputMeterLeft{"inputMeterLeft", 183, 131, 20, 291};
inline constexpr ControlRect kInputMeterRight{"inputMeterRight", 219, 131, 20, 291};
inline constexpr ControlRect kOutputMeterLeft{"outputMeterLeft", 337, 131, 20, 291};
inline constexpr ControlRect kOutputFaders{"outputFaders", 362, 115, 55, 319};
inline constexpr ControlRect kOutputMeterRight{"outputMeterRight", 424, 131, 20, 291};
inline constexpr ControlRect kSampleRateLabel{"sampleRateLabel", 38, 408, 75, 34};
inline constexpr ControlRect kDbLabelLeft{"dbLabelLeft", 309, 446, 80, 36};
inline constexpr ControlRect kDbLabelRight{"dbLabelRight", 392, 446, 80, 36};
inline constexpr ControlRect kMuteOutButton{"muteOutButton", 354, 483, 73, 42};
// The power light in the header (its glow; the lit dot is the middle 8 x 8).
inline constexpr ControlRect kPowerLed{"powerLed", 451, 31, 14, 14};

inline constexpr std::array kImageButtons{kLineButton, kMicButton, kPhantomButton, kHizButton,
                                          kMicHizButton, kMuteOutButton};
inline constexpr std::array kMeters{kInputMeterLeft, kInputMeterRight, kOutputMeterLeft,
                                    kOutputMeterRight};

// Fader group geometry in design units: knob 22 x 33 inside a 56 x 323 group, gap 11.
inline constexpr int kKnobWidth = 22;
inline constexpr int kKnobHeight = 33;
inline constexpr int kFaderGroupWidth = 56;
inline constexpr int kFaderGroupHeight = 323;
inline constexpr int kFaderGap = 11;

// The scales printed beside the meters and between the faders, in dB.
inline constexpr std::array kMeterScaleDb{0, -6, -12, -18, -24, -30, -40};
inline constexpr std::array kFaderScaleDb{0, -9, -18, -27, -36, -45};

// Where a level of `db` (dBFS) stands on a meter, as a fraction of its height from the bottom.
// The level byte is the peak's magnitude scaled to 127, and a meter shows a byte b at
// 26.33745 x ln(b + 1) of 128.
inline float MeterFractionForDb(float db) {
    const float level = 127.0f * std::pow(10.0f, db / 20.0f);
    return 26.33745f * std::log(level + 1.0f) / 128.0f;
}

struct PixelRect {
    int x, y, width, height;
};

// The lit strip inside the level-meter image (53 x 329 gives 19, 23, 19, 288): fractions of the
// image's size, each product formed in single precision and truncated.
inline PixelRect MeterStripCut(int imageWidth, int imageHeight) {
    const auto part = [](int size, float fraction) { return static_cast<int>(static_cast<float>(size) * fraction); };
    return {part(imageWidth, 0.358491f), part(imageHeight, 0.0729483f), part(imageWidth, 0.377358f),
            part(imageHeight, 0.878419f)};
}

}  // namespace pellor::panel::skin
