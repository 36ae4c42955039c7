// kandata @RESPONSE: builds a custom-data image (Intel HEX) and its data
// header from the design tools' outputs named in the response file.
#include "Kandata.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    const std::string first = argc == 2 ? argv[1] : "";
    if (first == "--help") {
        std::printf(
            "Usage: kandata @RESPONSE\n"
            "Builds a custom-data image (RESPONSE's output base + .hex) and its data header\n"
            "(+ .h) from the sound table and grammar models that the response file names.\n\n"
            "Options:\n"
            "  @RESPONSE   the response file: one item a line (-o BASE, -d START -e END,\n"
            "              then the header and model inputs)\n"
            "  --help      print this help and exit\n"
            "  --version   print the version and exit\n");
        return 0;
    }
    if (first == "--version") {
        std::printf("kandata (Parlix Desk) %s\n", PARLIX_VERSION);
        return 0;
    }
    if (argc != 2 || argv[1][0] != '@' || argv[1][1] == '\0') {
        std::fprintf(stderr, "usage: kandata @RESPONSE\n");
        return 2;
    }
    return kandata::RunKandata(argv[1] + 1, stdout, stderr);
}
