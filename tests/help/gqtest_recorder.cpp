// SPDX-License-Identifier: BSD-3-Clause
// Stands in for a browser, PDF reader or help viewer in the tests: writes how it was started to the file named
// by GQ_RECORDER_OUT, as NUL-terminated records: "stdin=null" or "stdin=other", the program path, then each
// argument. The file appears whole (written aside, then renamed), so a test never reads half a record.

#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv)
{
    const char* out = std::getenv("GQ_RECORDER_OUT");
    if (!out || !*out)
        return 2;
    struct stat input = {};
    struct stat null = {};
    const bool fromNull = fstat(0, &input) == 0 && stat("/dev/null", &null) == 0 && S_ISCHR(input.st_mode)
        && input.st_rdev == null.st_rdev;
    const std::string aside = std::string(out) + ".part";
    std::FILE* file = std::fopen(aside.c_str(), "wb");
    if (!file)
        return 3;
    const char* state = fromNull ? "stdin=null" : "stdin=other";
    std::fwrite(state, 1, std::strlen(state) + 1, file);
    for (int i = 0; i < argc; ++i)
        std::fwrite(argv[i], 1, std::strlen(argv[i]) + 1, file);
    std::fclose(file);
    return std::rename(aside.c_str(), out) == 0 ? 0 : 4;
}
