// Reading a whole file into memory with a bound, so that an endless device
// such as /dev/zero or a pipe that never ends cannot hold the program.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

namespace parlix {

enum class FileTextRead { kRead, kCannotOpen, kFolder, kNotRegular, kTooLarge, kCannotRead };

enum class FileKinds {
    kAny,          // files, pipes and devices, read once to their end
    kRegularOnly,  // regular files alone: a device or a pipe is refused
};

// Reads at most `limit` bytes; a longer input gives kTooLarge without being
// read to its end. On any failure `text` is empty and `error` holds the errno
// value (0 where the system gave none). A named pipe is waited on for its
// writer and its data; `giveUp`, asked every few milliseconds meanwhile, ends
// that wait with kCannotOpen (ECANCELED) when it says so.
FileTextRead ReadFileText(const std::string& path, std::string& text, std::size_t limit,
                          FileKinds kinds, int& error, const std::function<bool()>& giveUp = {});

}  // namespace parlix
