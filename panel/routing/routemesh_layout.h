// Geometry of the RouteMESH editor in pixels of its large 524 x 442 background. The image
// generator draws the buttons there and the editor places them there, scaled to its size.
#pragma once

#include <array>
#include <string_view>

namespace pellor::panel::routemesh {

inline constexpr int kDesignWidth = 524;
inline constexpr int kDesignHeight = 442;

// Routing buttons (one per channel) and toggles, top-left corners at the tabled places.
inline constexpr int kButtonWidth = 36;
inline constexpr int kButtonHeight = 30;
inline constexpr int kToggleWidth = 28;
inline constexpr int kToggleHeight = 28;
inline constexpr int kFirstRowY = 113;
inline constexpr int kRowPitch = 46;

struct ButtonColumn {
    std::string_view label;  // button n is named label + n
    std::string_view header;  // the column's caption in the artwork
    int client;
    bool isDestination;
    int count;
    int x;
};

inline constexpr std::array kColumns{
    ButtonColumn{"PhysicIn", "INPUTS", 3, false, 4, 99},
    ButtonColumn{"WDMout", "WDM PLAY", 0, false, 6, 196},
    ButtonColumn{"WDMin", "WDM REC", 0, true, 6, 274},
    ButtonColumn{"ASIOout", "ASIO PLAY", 2, false, 6, 370},
    ButtonColumn{"ASIOin", "ASIO REC", 2, true, 6, 448},
};

struct ToggleLayout {
    std::string_view name;
    std::string_view caption;  // drawn beside the toggle in the background
    int x, y;
};

inline constexpr ToggleLayout kMuteWdm{"muteWDM", "MUTE WDM OUT", 182, 73};
inline constexpr ToggleLayout kMuteAsio{"muteASIO", "MUTE ASIO OUT", 356, 73};
inline constexpr ToggleLayout kMixVirtual12{"mixVirtual12", "MIX VIRTUAL 3/4 TO 1/2", 25, 385};
inline constexpr ToggleLayout kMixVirtual34{"mixVirtual34", "MIX VIRTUAL 5/6 TO 1/2", 192, 385};
inline constexpr std::array kToggles{kMuteWdm, kMuteAsio, kMixVirtual12, kMixVirtual34};

constexpr int RowY(int index) { return kFirstRowY + kRowPitch * index; }

}  // namespace pellor::panel::routemesh
