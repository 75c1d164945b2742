// The in-memory forms of the security calls' results (security_api.cpp): a descriptor is its
// SDDL text behind a tag, a SID its string form.
#pragma once

namespace win32 {

// The DACL text of a descriptor made by ConvertStringSecurityDescriptorToSecurityDescriptor;
// null for anything else.
const char* DescriptorText(const void* descriptor);

}  // namespace win32
