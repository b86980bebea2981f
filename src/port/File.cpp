// SPDX-License-Identifier: BSD-3-Clause
#include <Port/File.h>

#include <sys/stat.h>
#include <unistd.h>

namespace Port {

Stream::Stream(std::FILE* file)
    : m_file(file)
{
}

Stream::~Stream()
{
    std::fclose(m_file);
}

char* Stream::readline(char* buf, std::size_t size)
{
    if (!buf || size == 0)
        return nullptr;
    std::size_t length = 0;
    bool truncated = false;
    bool sawLineEnd = false;
    bool readAny = false;
    int c;
    while ((c = std::getc(m_file)) != EOF) {
        readAny = true;
        if (c == '\n') {
            sawLineEnd = true;
            break;
        }
        if (length + 1 < size)
            buf[length++] = static_cast<char>(c);
        else
            truncated = true;
    }
    if (!readAny)
        return nullptr;
    // A '\r' kept in the buffer ends the line only when the whole line fitted; in a truncated line it is a
    // character of the kept part.
    if (sawLineEnd && !truncated && length > 0 && buf[length - 1] == '\r')
        --length;
    buf[length] = '\0';
    return buf;
}

long Stream::getfoffset() const
{
    return std::ftell(m_file);
}

bool Stream::setfoffset(long offset)
{
    if (offset < 0)
        return false;
    return std::fseek(m_file, offset, SEEK_SET) == 0;
}

bool File::exist(const char* name)
{
    struct stat info;
    return name && ::stat(name, &info) == 0 && S_ISREG(info.st_mode);
}

bool File::canread(const char* name)
{
    return exist(name) && ::access(name, R_OK) == 0;
}

Stream* File::open(const char* name)
{
    if (!name)
        return nullptr;
    // Binary mode keeps offsets plain byte counts, which is what makes them valid in a reopened file; "e"
    // (close-on-exec) keeps the descriptor out of the programs the suite starts.
    std::FILE* file = std::fopen(name, "rbe");
    if (!file)
        return nullptr;
    struct stat info;
    if (::fstat(fileno(file), &info) != 0 || !S_ISREG(info.st_mode)) {
        std::fclose(file);
        return nullptr;
    }
    return new Stream(file);
}

void File::close(Stream* stream)
{
    delete stream;
}

} // namespace Port
