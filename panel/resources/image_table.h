// The panel's embedded images: file names as stored in the program and their pixel sizes.
// The generator renders exactly these; the widgets load them by file name.
#pragma once

#include <array>
#include <string_view>

namespace pellor::panel::images {

struct ImageInfo {
    std::string_view fileName;
    int width;
    int height;
};

inline constexpr ImageInfo kSkinLargeOff{"200_windows_off.png", 510, 548};
inline constexpr ImageInfo kSkinLargeOn{"200_windows_on.png", 510, 548};
inline constexpr ImageInfo kSkinSmallOff{"100_windows_off.png", 255, 274};
inline constexpr ImageInfo kSkinSmallOn{"100_windows_on.png", 255, 274};
inline constexpr ImageInfo kLevelMeter{"levelMeter_200.png", 53, 329};
inline constexpr ImageInfo kKnobSmallOff{"100_knob_off.png", 11, 17};
inline constexpr ImageInfo kKnobSmallOn{"100_knob_on.png", 11, 17};
inline constexpr ImageInfo kKnobLargeOff{"200_knob_off.png", 22, 33};
inline constexpr ImageInfo kKnobLargeOn{"200_knob_on.png", 22, 33};
inline constexpr ImageInfo kAbout{"about.png", 531, 212};
inline constexpr ImageInfo kAboutClose{"about_close.png", 48, 17};
inline constexpr ImageInfo kAboutCloseOn{"about_close_on.png", 48, 17};
inline constexpr ImageInfo kTrayIcon{"zarv.png", 256, 256};
inline constexpr ImageInfo kRouteMeshSmallOff{"100_routemesh_off.png", 262, 221};
inline constexpr ImageInfo kRouteMeshSmallOn{"100_routemesh_on.png", 262, 221};
inline constexpr ImageInfo kRouteMeshLargeOff{"200_routemesh_off.png", 524, 442};
inline constexpr ImageInfo kRouteMeshLargeOn{"200_routemesh_on.png", 524, 442};
inline constexpr ImageInfo kLoopbackSmallOff{"100_loopback_off.png", 161, 172};
inline constexpr ImageInfo kLoopbackSmallOn{"100_loopback_on.png", 161, 172};
inline constexpr ImageInfo kLoopbackLargeOff{"200_loopback_off.png", 322, 344};
inline constexpr ImageInfo kLoopbackLargeOn{"200_loopback_on.png", 322, 344};

inline constexpr std::array kAllImages{
    kSkinLargeOff,      kSkinLargeOn,      kSkinSmallOff,      kSkinSmallOn,      kLevelMeter,
    kKnobSmallOff,      kKnobSmallOn,      kKnobLargeOff,      kKnobLargeOn,      kAbout,
    kAboutClose,        kAboutCloseOn,     kTrayIcon,          kRouteMeshSmallOff, kRouteMeshSmallOn,
    kRouteMeshLargeOff, kRouteMeshLargeOn, kLoopbackSmallOff,  kLoopbackSmallOn,   kLoopbackLargeOff,
    kLoopbackLargeOn,
};

}  // namespace pellor::panel::images
