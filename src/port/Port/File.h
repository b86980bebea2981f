// SPDX-License-Identifier: BSD-3-Clause
#pragma once

#include <Port/PortExport.h>

#include <cstddef>
#include <cstdio>

namespace Port {

// A file opened for reading line by line.
class PORT_EXPORT Stream
{
public:
    ~Stream();
    Stream(const Stream&) = delete;
    Stream& operator=(const Stream&) = delete;

    // Fills buf with the next line without its line end ("\n" or "\r\n") and returns buf, or null at the
    // end of the file. A line longer than size - 1 bytes gives its first size - 1 bytes; the rest of that
    // line is skipped, so the tail of a long line never reads as a line of its own.
    char* readline(char* buf, std::size_t size);

    // The offset of the next line; setfoffset(getfoffset()) on a reopened file reads the same line again.
    long getfoffset() const;
    bool setfoffset(long offset);

private:
    friend class File;
    explicit Stream(std::FILE* file);
    std::FILE* m_file;
};

class PORT_EXPORT File
{
public:
    static bool exist(const char* name); // a regular file exists under the name
    static bool canread(const char* name); // ... and this process may read it
    static Stream* open(const char* name); // read access; null on failure
    static void close(Stream* stream); // closes and deletes; null is ignored
};

} // namespace Port
