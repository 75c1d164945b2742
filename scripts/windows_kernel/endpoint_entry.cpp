// The endpoint driver image's entry point: the system calls DriverEntry by its C name; the
// driver's own entry is a C++ function in its namespace (the machine links both drivers into
// one program, so neither may take the C name there).
#include "WaveRTDrv/driver.h"

extern "C" NTSTATUS DriverEntry(PDRIVER_OBJECT driver, PUNICODE_STRING registry_path) {
    return wavert::DriverEntry(driver, registry_path);
}
