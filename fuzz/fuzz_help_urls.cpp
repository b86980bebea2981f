// SPDX-License-Identifier: BSD-3-Clause
// Messages carry outside text (file names, user input) into the support and translation addresses: whatever
// they hold, the addresses stay well-formed and no query parameter can be added.

#include "gqfuzz_fixture.h"

#include <Gq_HelpManager.h>

#include <Port/Version.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

bool isHex(char c)
{
    return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

// Every "%" starts a whole escape, and no byte would end the query or the address.
bool isWellEncoded(const std::string& url)
{
    for (std::size_t i = 0; i < url.size(); ++i) {
        const auto byte = static_cast<unsigned char>(url[i]);
        if (byte < 0x21 || byte >= 0x7F)
            return false;
        if (url[i] == '%' && (i + 2 >= url.size() || !isHex(url[i + 1]) || !isHex(url[i + 2])))
            return false;
    }
    return true;
}

// The shared fixture's application, with a release version for the addresses that name it.
void prepare()
{
    static const bool prepared = [] {
        GqFuzz::application();
        Port::Version::setValue("version", "10.1.03");
        return true;
    }();
    (void)prepared;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    prepare();
    const std::string message(reinterpret_cast<const char*>(data), size);
    Gq_HelpManager* help = Gq_HelpManager::getInstance();

    const std::string solution = help->GetSolutionRecordUrl(Port::StringBase<char>(message)).str();
    check(solution.size() <= 940);
    check(isWellEncoded(solution));
    if (!solution.empty())
        check(solution.find('&', solution.find("&T=") + 1) == std::string::npos);

    const std::string translation = help->GetTranslationUrl(Port::StringBase<char>(message)).str();
    check(isWellEncoded(translation));
    if (!translation.empty()) {
        const std::string query = translation.substr(translation.find('?') + 1);
        std::size_t ampersands = 0;
        for (char c : query)
            ampersands += c == '&';
        check(ampersands == 2);
    }
    return 0;
}
