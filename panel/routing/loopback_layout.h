// Geometry of the loopback editor in pixels of its large 322 x 344 background: the curve
// anchors, the two buttons and the curves' control points.
#pragma once

#include <array>

namespace pellor::panel::loopback {

inline constexpr int kDesignWidth = 322;
inline constexpr int kDesignHeight = 344;

struct Anchor {
    int x, y;
};

// Curve starts: playback channels 1..4; curve ends: recording channels 3 and 4.
inline constexpr std::array<Anchor, 4> kPlayback{{{105, 105}, {105, 150}, {105, 214}, {105, 258}}};
inline constexpr std::array<Anchor, 2> kRecording{{{275, 211}, {275, 259}}};

struct ButtonRect {
    int x, y, width, height;
};

inline constexpr ButtonRect kFirstButton{30, 108, 39, 39};   // playback 1/2 into recording 3/4
inline constexpr ButtonRect kSecondButton{30, 217, 39, 39};  // playback 3/4 into recording 3/4

// Quadratic control points as fractions of the component's width and height.
struct ControlPoint {
    float x, y;
};
inline constexpr ControlPoint kControl1To3{0.397643f, 0.838758f};
inline constexpr ControlPoint kControl2To4{0.307643f, 0.926087f};
inline constexpr ControlPoint kControl3To3{0.579618f, 0.738758f};
inline constexpr ControlPoint kControl4To4{0.579618f, 0.878509f};

}  // namespace pellor::panel::loopback
