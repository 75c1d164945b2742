/*
 * Builds the whole text in a growing string and copies as much as fits at the end, which is how it
 * can report that text was cut.
 */
#include "platform/nt/rtl_string.h"

#include <cstdarg>
#include <cstdio>
#include <string>

NTSTATUS RtlStringCchPrintfW(WCHAR* destination, size_t characters, const WCHAR* format, ...) {
    // Without room for even the terminator nothing can be written.
    if (characters == 0) return STATUS_INVALID_PARAMETER;
    std::u16string out;
    va_list args;
    va_start(args, format);
    for (const WCHAR* f = format; *f != 0; ++f) {
        if (*f != u'%') {
            out += *f;
            continue;
        }
        ++f;
        // With %02d this sees the 0, the loop reads 0 and then 2 for a width of 2, and the value 7
        // comes out as 07.
        bool zero = *f == u'0';
        int width = 0;
        while (*f >= u'0' && *f <= u'9') width = width * 10 + (*f++ - u'0');
        if (*f == u'l' || *f == u'w') {
            ++f;  // %ls, %ws
            for (const WCHAR* s = va_arg(args, const WCHAR*); s != nullptr && *s != 0; ++s) out += *s;
        } else if (*f == u's') {
            for (const char* s = va_arg(args, const char*); s != nullptr && *s != 0; ++s) out += static_cast<WCHAR>(*s);
        } else if (*f == u'd' || *f == u'u' || *f == u'X') {
            char number[32];
            const char* spec = *f == u'd' ? (zero ? "%0*d" : "%*d") : *f == u'u' ? (zero ? "%0*u" : "%*u") : (zero ? "%0*X" : "%*X");
            std::snprintf(number, sizeof number, spec, width, va_arg(args, int));
            for (const char* n = number; *n != 0; ++n) out += static_cast<WCHAR>(*n);
        } else if (*f == u'%') {
            out += u'%';
        } else {
            break;  // an unknown conversion ends the text
        }
    }
    va_end(args);
    // One place is kept for the terminator: "hello" into 4 characters gives "hel" and
    // STATUS_BUFFER_OVERFLOW.
    size_t length = out.size() < characters ? out.size() : characters - 1;
    out.copy(reinterpret_cast<char16_t*>(destination), length);
    destination[length] = 0;
    return length == out.size() ? STATUS_SUCCESS : STATUS_BUFFER_OVERFLOW;
}
