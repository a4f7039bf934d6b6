#pragma once

#include <string>
#include <string_view>

namespace Calmorren::Data {

// The bytes of a file as UTF-8 text: a UTF-8 byte-order mark is dropped;
// a UTF-16 or UTF-32 byte-order mark decides the encoding and the text is
// converted (unpaired surrogates become U+FFFD).
std::string DecodeFileText(std::string_view bytes);

// Appends `c` to `out` in UTF-8; a surrogate or a value past U+10FFFF
// becomes U+FFFD.
void AppendUtf8(std::string& out, char32_t c);

}  // namespace Calmorren::Data
