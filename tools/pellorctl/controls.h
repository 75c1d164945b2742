// The controls `get` and `set` know, their names and the values they take, in the device's own
// ranges (shared/core_codes.h). Parsing never touches the device; every refusal is a sentence
// that names the allowed values.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pellorctl {

enum class ControlKind { Rate, Buffer, UsbBuffers, Output, Mute, Mode, Phantom, Loop };

struct Control {
    ControlKind kind;
    int output = 0;  // 0-3 for Output
    std::string name() const;
};

// Every control in the order `get` lists them.
std::vector<Control> AllControls();
bool ParseControl(const std::string& word, Control* control, std::string* error);

// A value for a control: numbers (Hz, frames, buffers, dB) or a switch or word.
struct ControlValue {
    int64_t number = 0;  // Rate Hz, Buffer frames, UsbBuffers count, Output dB (0 or below)
    bool on = false;     // Mute, Phantom
    int choice = 0;      // Mode 0 line 1 mic 2 hiz 3 mic-hiz; Loop 0 "1-2", 1 "3-4"
};

// The words after the control name ("-6dB", "-6 dB", "on", "mic-hiz").
bool ParseValue(const Control& control, const std::vector<std::string>& words, ControlValue* value, std::string* error);

const char* ModeName(int mode);    // "line", "mic", "hiz", "mic-hiz"; "?" otherwise
const char* LoopName(int loop);    // "1-2", "3-4"; "?" otherwise
bool ModeTakesPhantom(int mode);   // mic and mic-hiz

inline constexpr int kOutputLevelMinDb = -45;  // the panel's fader range, whole dB
inline constexpr int kOutputLevelMaxDb = 0;    // the output stage cannot amplify

}  // namespace pellorctl
