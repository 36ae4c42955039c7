// Character classes of the ASCII texts that the program reads: files, tool
// output and typed values, whatever the C locale of the moment says.
#pragma once

#include "base/Trim.h"

namespace parlix {

constexpr bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// One of a line's blanks (kLineBlanks), as a formatted scan of the C locale skips them.
constexpr bool IsBlank(char c) {
    return kLineBlanks.find(c) != std::string_view::npos;
}

}  // namespace parlix
