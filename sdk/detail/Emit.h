#pragma once

namespace sdk::detail {

// Calls a notification handler when one is set. It calls a copy: the handler may replace the
// handlers of its service while it runs.
template <typename F, typename... Args>
void Emit(const F& handler, const Args&... args) {
    if (F call = handler) call(args...);
}

}  // namespace sdk::detail
