#include "platform/pc/machine.h"

#include <filesystem>

#include "platform/nt/pnp_manager.h"
#include "platform/nt/registry.h"
#include "platform/usb/host_controller.h"
#include "platform/usb/usb_hub.h"

namespace machine {

namespace {
std::unique_ptr<Scheduler> MakeScheduler(const MachineOptions& options) {
    if (options.realtime) return std::make_unique<RealTimeScheduler>(options.seed);
    return std::make_unique<SimulatedScheduler>(options.seed, options.processors);
}
}  // namespace

Machine::Machine(MachineOptions options)
    : scheduler_(MakeScheduler(options)), kernel_(std::make_unique<nt::Kernel>()), device_(std::make_unique<pellor::device::PellorP3>()) {
    if (!options.folder.empty()) std::filesystem::create_directories(options.folder);
    nt::RegistryAttachFile(options.folder.empty() ? "" : options.folder + "/registry.txt");
    nt::PnpStart();
    host_ = std::make_unique<usb::HostController>();
    nt::InstallDriver(usb::kRootHubHardwareId, "usbhub", usb::UsbHubDriverEntry);
    rootHub_ = nt::PnpAddRootDevice(usb::kRootHubHardwareId, host_.get());
}

Machine::~Machine() {
    nt::PnpStop();
    host_->stop();
    host_.reset();
    nt::RegistryAttachFile("");
}

void Machine::installDriver(const std::string& hardware_id, const std::string& name, PDRIVER_INITIALIZE entry) {
    nt::InstallDriver(hardware_id, name, entry);
}

void Machine::plug() {
    host_->plug(*device_);
    nt::PnpWaitIdle();
}

void Machine::unplug() {
    host_->unplug();
    nt::PnpWaitIdle();
}

DEVICE_OBJECT* Machine::devicePdo() {
    for (const nt::DeviceNodeInfo& node : nt::PnpDeviceTree())
        if (node.deviceId.rfind("USB\\", 0) == 0) return node.pdo;
    return nullptr;
}

void Machine::sleep() { nt::PnpSleep(); }
void Machine::resume() { nt::PnpResume(); }

}  // namespace machine
