#include "panel/face/settings_text.h"

namespace pellor::panel::settings {
namespace {

// A cursor over the text; each Take* consumes what it matches and reports whether it did.
class Reader {
public:
    explicit Reader(std::string_view text) : rest(text) {}

    bool AtEnd() const { return rest.empty(); }

    // Spaces, tabs and line breaks; `atLeastOne` when something must separate two tokens.
    bool TakeSpace(bool atLeastOne = false) {
        size_t n = 0;
        while (n < rest.size() && (rest[n] == ' ' || rest[n] == '\t' || rest[n] == '\r' || rest[n] == '\n')) ++n;
        rest.remove_prefix(n);
        return n > 0 || !atLeastOne;
    }

    bool Take(std::string_view token) {
        if (!rest.starts_with(token)) return false;
        rest.remove_prefix(token.size());
        return true;
    }

    // `name="…"`: printable ASCII but for the quote, the angle brackets and the ampersand, which
    // appear only as the references the framework writes (&amp; &quot; &gt; &lt; &apos; and
    // decimal &#N; for a character from 1 to U+10FFFF).
    bool TakeAttribute(std::string_view name) {
        if (!Take(name) || !Take("=\"")) return false;
        while (!rest.empty() && rest.front() != '"') {
            const char c = rest.front();
            if (c == '&') {
                if (!TakeReference()) return false;
            } else if (c < 0x20 || c > 0x7e || c == '<' || c == '>') {
                return false;
            } else {
                rest.remove_prefix(1);
            }
        }
        return Take("\"");
    }

private:
    bool TakeReference() {
        for (std::string_view named : {"&amp;", "&quot;", "&gt;", "&lt;", "&apos;"})
            if (Take(named)) return true;
        if (!Take("&#")) return false;
        unsigned long value = 0;
        size_t digits = 0;
        while (digits < rest.size() && digits < 8 && rest[digits] >= '0' && rest[digits] <= '9')
            value = value * 10 + static_cast<unsigned long>(rest[digits++] - '0');
        if (digits == 0 || digits == 8 || value == 0 || value > 0x10FFFF) return false;
        rest.remove_prefix(digits);
        return Take(";");
    }

    std::string_view rest;
};

}  // namespace

bool IsSettingsText(std::string_view text) {
    Reader in(text);
    in.TakeSpace();
    if (!in.Take(R"(<?xml version="1.0" encoding="UTF-8"?>)")) return false;
    in.TakeSpace();
    if (!in.Take("<PROPERTIES")) return false;
    if (!in.Take("/>")) {
        if (!in.Take(">")) return false;
        for (in.TakeSpace(); in.Take("<VALUE"); in.TakeSpace()) {
            if (!in.TakeSpace(true) || !in.TakeAttribute("name") || !in.TakeSpace(true) || !in.TakeAttribute("val"))
                return false;
            in.TakeSpace();
            if (!in.Take("/>")) return false;
        }
        if (!in.Take("</PROPERTIES>")) return false;
    }
    in.TakeSpace();
    return in.AtEnd();
}

}  // namespace pellor::panel::settings
