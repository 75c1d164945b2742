#include "tools/common/progress.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace tools {

Progress::Progress(double total_seconds) : total_(total_seconds), terminal_(isatty(STDERR_FILENO) == 1) {}

Progress::~Progress() {
    if (shown_) std::fprintf(stderr, "\r\033[K");
}

void Progress::show(double elapsed_seconds, const std::string& counts) {
    if (!terminal_) return;
    std::fprintf(stderr, "\r\033[K  %.0f s elapsed, %.0f s remaining; %s", elapsed_seconds,
                 std::max(0.0, total_ - elapsed_seconds), counts.c_str());
    std::fflush(stderr);
    shown_ = true;
}

}  // namespace tools
