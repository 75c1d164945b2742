// Security descriptors in their string form (SDDL), as <sddl.h> declares them: the strings and
// descriptors returned are freed with LocalFree.
#pragma once

#include <windows.h>

inline constexpr DWORD SDDL_REVISION_1 = 1;

BOOL ConvertStringSecurityDescriptorToSecurityDescriptorA(LPCSTR text, DWORD revision, PSECURITY_DESCRIPTOR* descriptor,
                                                          PULONG descriptor_bytes);
#define ConvertStringSecurityDescriptorToSecurityDescriptor ConvertStringSecurityDescriptorToSecurityDescriptorA
BOOL ConvertSidToStringSidA(PSID sid, LPSTR* text);
#define ConvertSidToStringSid ConvertSidToStringSidA
