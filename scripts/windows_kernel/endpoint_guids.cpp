// The one unit of the endpoint image that defines the GUIDs the port-class and kernel-streaming
// headers only declare (interface IDs, port classes, categories, property sets).
#include <windows_kernel.h>
#include <initguid.h>
#include <windows_portcls.h>
