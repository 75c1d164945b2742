// What Driver Verifier does for the drivers on this machine: rule violations (waits at
// DISPATCH_LEVEL, pool leaked at unload, an IRP completed twice …) stop the run with a message.
#pragma once

#include <functional>
#include <string>

namespace nt {

// Reports a broken kernel rule. By default prints "verifier: <text>" and aborts.
[[gnu::format(printf, 1, 2)]] void VerifierViolation(const char* format, ...);

// Replaces the reaction to a violation (tests record instead of aborting); returns the old one.
using VerifierHandler = std::function<void(const std::string&)>;
VerifierHandler SetVerifierHandler(VerifierHandler handler);

// While a scope is open on a thread, pool allocation is a violation (USB completion routines).
class NoAllocationScope {
public:
    explicit NoAllocationScope(const char* where);
    ~NoAllocationScope();
    NoAllocationScope(const NoAllocationScope&) = delete;
    NoAllocationScope& operator=(const NoAllocationScope&) = delete;
    static const char* active();  // the innermost scope's name, or nullptr

private:
    const char* previous_;
};

}  // namespace nt
