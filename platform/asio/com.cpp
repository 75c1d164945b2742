#include "platform/asio/com.h"

#include <cctype>
#include <cstdio>

namespace asio_host {

std::string GuidToString(const GUID& g) {
    char text[39];
    std::snprintf(text, sizeof(text), "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", g.Data1, g.Data2, g.Data3,
                  g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3], g.Data4[4], g.Data4[5], g.Data4[6], g.Data4[7]);
    return text;
}

std::optional<GUID> GuidFromString(const std::string& text) {
    if (text.size() != 38 || text.front() != '{' || text.back() != '}') return std::nullopt;
    for (size_t i = 1; i < 37; ++i) {
        const bool dash = i == 9 || i == 14 || i == 19 || i == 24;
        const char c = text[i];
        if (dash ? c != '-' : !std::isxdigit(static_cast<unsigned char>(c))) return std::nullopt;
    }
    const auto hex = [&](size_t at, size_t digits) { return std::stoul(text.substr(at, digits), nullptr, 16); };
    GUID g{};
    g.Data1 = static_cast<uint32_t>(hex(1, 8));
    g.Data2 = static_cast<uint16_t>(hex(10, 4));
    g.Data3 = static_cast<uint16_t>(hex(15, 4));
    g.Data4[0] = static_cast<uint8_t>(hex(20, 2));
    g.Data4[1] = static_cast<uint8_t>(hex(22, 2));
    for (size_t i = 0; i < 6; ++i) g.Data4[2 + i] = static_cast<uint8_t>(hex(25 + 2 * i, 2));
    return g;
}

}  // namespace asio_host
