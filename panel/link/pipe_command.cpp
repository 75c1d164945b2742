#include "panel/link/pipe_command.h"

#include <windows.h>

#include <algorithm>

namespace pellor::panel {

std::array<char, kPipeCommandBytes> MakePipeCommand(std::string_view text) {
    std::array<char, kPipeCommandBytes> record{};
    std::copy_n(text.begin(), std::min(text.size(), kPipeCommandBytes - 1), record.begin());
    return record;
}

bool sendPipeCommand(std::string_view text) {
    HANDLE pipe = INVALID_HANDLE_VALUE;
    for (int tries = 0; pipe == INVALID_HANDLE_VALUE; ++tries) {
        pipe = CreateFile(kPipeName, GENERIC_READ | GENERIC_WRITE, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        if (pipe != INVALID_HANDLE_VALUE) break;
        // Another client's record is being read: the instance listens again when it is done.
        if (GetLastError() != ERROR_PIPE_BUSY || tries == kPipeBusyTries || !WaitNamedPipe(kPipeName, kPipeBusyWaitMs))
            return false;
    }
    const auto record = MakePipeCommand(text);
    DWORD written = 0;
    const bool sent = WriteFile(pipe, record.data(), static_cast<DWORD>(record.size()), &written, nullptr) && written == record.size();
    CloseHandle(pipe);
    return sent;
}

}  // namespace pellor::panel
