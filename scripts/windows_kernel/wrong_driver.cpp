// A tiny wrong kernel driver that proves the image checks: built with FAULT set to one of the
// faults below, the checks must refuse it (scripts/build-windows.sh).
#include <ntddk.h>

#if FAULT == 1  // a static constructor, which a native image never runs
struct Processors {
    Processors() : count(KeQueryActiveProcessorCount(nullptr)) {}
    ULONG count;
};
Processors g_processors;
ULONG Use() { return g_processors.count; }
#elif FAULT == 2  // the C++ runtime's heap
ULONG Use() {
    auto* value = new ULONG(1);
    return *value;
}
#elif FAULT == 3  // an export
extern "C" __declspec(dllexport) ULONG Use() { return 3; }
#elif FAULT == 4  // an import from a module that is no kernel module
extern "C" __declspec(dllimport) unsigned long __stdcall GetTickCount();
ULONG Use() { return GetTickCount(); }
#endif

extern "C" NTSTATUS DriverEntry(PDRIVER_OBJECT, PUNICODE_STRING) { return Use() != 0 ? STATUS_SUCCESS : STATUS_UNSUCCESSFUL; }
