// Releasing a held COM interface pointer: the reference goes and the pointer is cleared, so a
// second release (cleanup, then the destructor) does nothing.
#pragma once

namespace wavert {

template <typename Interface>
void ReleaseInterface(Interface*& held) {
    if (held != nullptr) held->Release();
    held = nullptr;
}

}  // namespace wavert
