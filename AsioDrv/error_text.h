// The driver's error text: the driver name followed by every failure text appended since, kept
// within its buffer however often texts are appended (the newest texts that do not fit are cut).
#pragma once

#include <cstddef>
#include <algorithm>
#include <cstring>

namespace asiodrv {

inline constexpr size_t kErrorTextBytes = 134;  // with the terminating zero

// Appends `text` directly after what `buffer` holds, cutting it to fit; always terminated.
inline void appendErrorText(char (&buffer)[kErrorTextBytes], const char* text) {
    const size_t used = strnlen(buffer, kErrorTextBytes - 1);
    const size_t room = kErrorTextBytes - 1 - used;
    const size_t n = std::min(std::strlen(text), room);
    std::memcpy(buffer + used, text, n);
    buffer[used + n] = '\0';
}

// Copies `buffer` into a host string of `capacity` bytes, cut to fit and terminated.
inline void copyText(char* destination, size_t capacity, const char* source) {
    const size_t n = strnlen(source, capacity - 1);
    std::memcpy(destination, source, n);
    destination[n] = '\0';
}

}  // namespace asiodrv
