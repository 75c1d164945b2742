// The text of the panel's settings file as the framework writes it: an XML declaration, a
// PROPERTIES element and one empty VALUE element per key with a name and a val attribute, in
// printable ASCII (every other character is written as a character reference), with line breaks
// and indentation anywhere between tags and attributes.
#pragma once

#include <string_view>

namespace pellor::panel::settings {

// Whether `text` has exactly that shape. The framework's XML reader is not safe on any text (it
// never returns from some malformed documents and reads past the end of malformed UTF-8), so the
// panel hands it only text of this shape.
bool IsSettingsText(std::string_view text);

}  // namespace pellor::panel::settings
