// The process's user (its token) and security descriptors in string form: enough for a pipe
// server to admit only its own user.
#include <sddl.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/win32/api_support.h"
#include "platform/win32/security_api.h"

using namespace win32;

namespace {

constexpr uint32_t kDescriptorTag = 0x4C444453;  // "SDDL"

struct Descriptor {
    uint32_t tag;
    char text[1];  // the SDDL, zero-terminated
};

char* CopyToLocal(const std::string& text) {
    auto* copy = static_cast<char*>(std::malloc(text.size() + 1));
    if (copy != nullptr) std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

}  // namespace

const char* win32::DescriptorText(const void* descriptor) {
    const auto* block = static_cast<const Descriptor*>(descriptor);
    return block != nullptr && block->tag == kDescriptorTag ? block->text : nullptr;
}

// The user as TOKEN_USER, its SID (here the SID's string) stored after the record.
BOOL GetTokenInformation(HANDLE token, TOKEN_INFORMATION_CLASS information_class, LPVOID information, DWORD length,
                         LPDWORD return_length) {
    if (token != GetCurrentProcessToken() || return_length == nullptr) return FailWithError(ERROR_INVALID_HANDLE, FALSE);
    if (information_class != TokenUser) return FailWithError(ERROR_INVALID_PARAMETER, FALSE);
    const std::string sid = Sys().processUserSid();
    const DWORD needed = static_cast<DWORD>(sizeof(TOKEN_USER) + sid.size() + 1);
    *return_length = needed;
    if (information == nullptr || length < needed) return FailWithError(ERROR_INSUFFICIENT_BUFFER, FALSE);
    auto* user = static_cast<TOKEN_USER*>(information);
    char* text = static_cast<char*>(information) + sizeof(TOKEN_USER);
    std::memcpy(text, sid.c_str(), sid.size() + 1);
    user->User.Sid = text;
    user->User.Attributes = 0;
    return TRUE;
}

BOOL ConvertSidToStringSidA(PSID sid, LPSTR* text) {
    if (sid == nullptr || text == nullptr) return FailWithError(ERROR_INVALID_PARAMETER, FALSE);
    *text = CopyToLocal(static_cast<const char*>(sid));
    return *text != nullptr ? TRUE : FailWithError(ERROR_NOT_ENOUGH_MEMORY, FALSE);
}

BOOL ConvertStringSecurityDescriptorToSecurityDescriptorA(LPCSTR text, DWORD revision, PSECURITY_DESCRIPTOR* descriptor,
                                                          PULONG descriptor_bytes) {
    std::vector<AccessEntry> entries;
    if (text == nullptr || descriptor == nullptr || revision != SDDL_REVISION_1 || !ParseSddl(text, &entries))
        return FailWithError(ERROR_INVALID_PARAMETER, FALSE);
    const size_t bytes = sizeof(Descriptor) + std::strlen(text);
    auto* block = static_cast<Descriptor*>(std::malloc(bytes));
    if (block == nullptr) return FailWithError(ERROR_NOT_ENOUGH_MEMORY, FALSE);
    block->tag = kDescriptorTag;
    std::memcpy(block->text, text, std::strlen(text) + 1);
    *descriptor = block;
    if (descriptor_bytes != nullptr) *descriptor_bytes = static_cast<ULONG>(bytes);
    return TRUE;
}

HLOCAL LocalFree(HLOCAL memory) {
    std::free(memory);
    return nullptr;
}
