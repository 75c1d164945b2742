// Device interfaces: a driver registers an interface class on its PDO and enables it; user mode
// finds enabled interfaces by class, opens them by path and hears of arrivals and removals.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/nt/io.h"

// Registers (or finds again) the interface of class `guid` and reference string on the PDO;
// the symbolic link name is allocated for the caller, who frees it with RtlFreeUnicodeString.
// Each reference string gives an interface of its own, whose opens name it as the file.
NTSTATUS IoRegisterDeviceInterface(DEVICE_OBJECT* pdo, const GUID* guid, UNICODE_STRING* reference,
                                   UNICODE_STRING* symbolic_link);
// Enables or disables a registered interface; each change is announced to the listeners.
NTSTATUS IoSetDeviceInterfaceState(UNICODE_STRING* symbolic_link, BOOLEAN enable);
void RtlFreeUnicodeString(UNICODE_STRING* string);
// Points `string` at a terminated wide string (no copy).
void RtlInitUnicodeString(UNICODE_STRING* string, const WCHAR* source);

namespace nt {

std::string NarrowString(const UNICODE_STRING& string);

// Paths of the enabled interfaces of a class, in registration order.
std::vector<std::string> EnabledInterfaces(const GUID& guid);
// Opens the device behind an enabled interface path in the current process.
NTSTATUS OpenInterface(const std::string& path, ACCESS_MASK access, HANDLE* handle);

// Called on every enable (arrived) and disable (gone), in the thread that changed it.
using InterfaceListener = std::function<void(const GUID& guid, const std::string& path, bool arrived)>;
int AddInterfaceListener(InterfaceListener listener);
void RemoveInterfaceListener(int token);

// Drops the interfaces of a device object that is being deleted.
void ForgetDeviceInterfaces(DEVICE_OBJECT* pdo);

}  // namespace nt
