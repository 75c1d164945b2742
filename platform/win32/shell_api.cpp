// ShellExecute starts a program the machine knows; OutputDebugString writes the machine log.
#include <string>

#include "platform/win32/api_support.h"

using namespace win32;

HINSTANCE ShellExecuteA(HWND, LPCSTR operation, LPCSTR file, LPCSTR parameters, LPCSTR, INT) {
    if (file == nullptr) return reinterpret_cast<HINSTANCE>(static_cast<uintptr_t>(SE_ERR_FNF));
    if (operation != nullptr && std::string(operation) != "open")
        return reinterpret_cast<HINSTANCE>(static_cast<uintptr_t>(SE_ERR_FNF));
    bool started = Sys().shellExecute(file, parameters != nullptr ? parameters : "");
    // Success is any value above 32.
    return reinterpret_cast<HINSTANCE>(static_cast<uintptr_t>(started ? 42 : SE_ERR_FNF));
}

void OutputDebugStringA(LPCSTR text) {
    if (text != nullptr) Sys().debugOutput(text);
}
