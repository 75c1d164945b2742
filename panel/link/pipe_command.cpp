#include "panel/link/pipe_command.h"

#include <windows.h>

#include <algorithm>

namespace pellor::panel {

std::array<char, kPipeCommandBytes> MakePipeCommand(std::string_view text) {
    std::array<char, kPipeCommandBytes> record{};
    std::copy_n(text.begin(), std::min(text.size(), kPipeCommandBytes - 1), record.begin());
    return record;
}

void sendPipeCommand(std::string_view text) {
    HANDLE pipe = CreateFile(kPipeName, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    if (pipe == INVALID_HANDLE_VALUE) return;
    const auto record = MakePipeCommand(text);
    DWORD written = 0;
    WriteFile(pipe, record.data(), static_cast<DWORD>(record.size()), &written, nullptr);
    CloseHandle(pipe);
}

}  // namespace pellor::panel
