#pragma once
// SF_ASSERT(condition, "what must hold") is for programmer errors: a broken contract between two
// pieces of code, such as an index the caller computed out of range. Bad content and player input
// are not programmer errors; they are logged and skipped where they are read.
//
// Debug builds log "<file>:<line>: <condition> failed: <what must hold>" as an error, then
// abort, so a test run or a debugger stops at the call. Release builds compile the check away
// without evaluating the condition, so it must have no effect the program relies on.

#include <string_view>

namespace engine::detail {
[[noreturn]] void AssertFailed(std::string_view file, int line, std::string_view condition,
                               std::string_view contract);
}  // namespace engine::detail

#ifdef NDEBUG
#define SF_ASSERT(condition, contract) static_cast<void>(sizeof(!(condition)))
#else
#define SF_ASSERT(condition, contract)  \
    ((condition) ? static_cast<void>(0) \
                 : ::engine::detail::AssertFailed(__FILE__, __LINE__, #condition, contract))
#endif
