#include "platform/nt/driver_context.h"

#include "platform/machine/thread_local_slot.h"

namespace {
thread_local DRIVER_OBJECT* t_driver = nullptr;
const machine::ThreadLocalSlot driver_slot([]() -> void* { return &t_driver; }, sizeof t_driver);
}  // namespace

namespace nt {

DRIVER_OBJECT* CurrentDriver() { return t_driver; }
DriverScope::DriverScope(DRIVER_OBJECT* driver) : previous_(t_driver) { t_driver = driver; }
DriverScope::~DriverScope() { t_driver = previous_; }

}  // namespace nt
