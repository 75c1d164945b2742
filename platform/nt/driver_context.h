// The driver on whose behalf the current thread runs: the I/O manager sets it around every call
// into a driver; pool tracking and the verifier read it to name the driver they blame.
#pragma once

struct DRIVER_OBJECT;

namespace nt {

// nullptr for the system.
DRIVER_OBJECT* CurrentDriver();

// Runs the current thread on behalf of `driver` until destroyed, then restores the one before.
class DriverScope {
public:
    explicit DriverScope(DRIVER_OBJECT* driver);
    ~DriverScope();
    DriverScope(const DriverScope&) = delete;
    DriverScope& operator=(const DriverScope&) = delete;

private:
    DRIVER_OBJECT* previous_;
};

}  // namespace nt
