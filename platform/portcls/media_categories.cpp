#include "platform/portcls/media_categories.h"

#include <cstdio>

#include "platform/nt/registry.h"

namespace pcl {

namespace {
std::string KeyOf(const GUID& name_guid) { return "Machine\\Control\\MediaCategories\\" + GuidText(name_guid); }

void AppendUtf8(char32_t c, std::string* out) {
    if (c < 0x80) {
        out->push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out->push_back(static_cast<char>(0xC0 | (c >> 6)));
        out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out->push_back(static_cast<char>(0xE0 | (c >> 12)));
        out->push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out->push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}
}  // namespace

std::string GuidText(const GUID& g) {
    char text[40];
    std::snprintf(text, sizeof text, "{%08X-%04X-%04X-%02X%02X-%02X%02X%02X%02X%02X%02X}", g.Data1, g.Data2, g.Data3,
                  g.Data4[0], g.Data4[1], g.Data4[2], g.Data4[3], g.Data4[4], g.Data4[5], g.Data4[6], g.Data4[7]);
    return text;
}

// Surrogate pairs are not expected in these names; each UTF-16 unit is taken as a code point.
std::string MediaCategoryName(const GUID& name_guid) {
    std::string data;
    ULONG type = 0;
    std::string name;
    if (!nt::RegistryReadValue(KeyOf(name_guid), "Name", &data, &type) || type != REG_SZ) return name;
    for (size_t i = 0; i + 1 < data.size(); i += 2) {
        char16_t c = static_cast<char16_t>(static_cast<uint8_t>(data[i]) | (static_cast<uint8_t>(data[i + 1]) << 8));
        if (c == 0) break;
        AppendUtf8(c, &name);
    }
    return name;
}

}  // namespace pcl
