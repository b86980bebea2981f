// SPDX-License-Identifier: BSD-3-Clause
// Table files come from anywhere: reading one may not crash or hang, a refusal names a line inside the input
// with a reason, and whatever is accepted is written back so that it reads as the same table.

#include "DemoCsv.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // The first byte picks the separator, so that both dialects are explored from one corpus.
    if (size == 0)
        return 0;
    const QChar separator(data[0] % 2 == 0 ? DemoCsv::comma : DemoCsv::tab);
    const QByteArray bytes(reinterpret_cast<const char*>(data + 1), qsizetype(size - 1));

    const DemoCsvReadResult result = DemoCsv::read(bytes, separator);
    if (!result.ok) {
        check(!result.error.isEmpty() && result.table.rows.isEmpty());
        check(result.errorLine >= 1 && result.errorLine <= bytes.count('\n') + bytes.count('\r') + 1);
        return 0;
    }
    const QByteArray written = DemoCsv::write(result.table, separator);
    const DemoCsvReadResult again = DemoCsv::read(written, separator);
    check(again.ok && again.table == result.table);
    // Written a second time, the text is settled.
    check(DemoCsv::write(again.table, separator) == written);
    return 0;
}
