#include "platform/pc/machine.h"

#include <algorithm>
#include <filesystem>

#include "platform/hid/hid_class.h"
#include "platform/nt/pnp_manager.h"
#include "platform/nt/registry.h"
#include "platform/usb/host_controller.h"
#include "platform/usb/usb_hub.h"
#include "platform/win32/machine_services.h"

namespace pc {

namespace {
std::unique_ptr<machine::Scheduler> MakeScheduler(const MachineOptions& options) {
    if (options.realtime) return std::make_unique<machine::RealTimeScheduler>(options.seed);
    return std::make_unique<machine::SimulatedScheduler>(options.seed, options.processors);
}
}  // namespace

Machine::Machine(MachineOptions options) : scheduler_(MakeScheduler(options)), kernel_(std::make_unique<nt::Kernel>()) {
    if (!options.folder.empty()) std::filesystem::create_directories(options.folder);
    nt::RegistryAttachFile(options.folder.empty() ? "" : options.folder + "/registry.txt");
    nt::PnpStart();
    nt::PnpSetDriverServingHardwareId([this](const std::string& id) { return installation_.driverServing(id); });
    // Both drivers go into the table before the first root device is added, because an install
    // affects only devices found later.
    installDriver(usb::kRootHubHardwareId, "usbhub", usb::UsbHubDriverEntry);
    installDriver(hid::kPellorHidHardwareId, "hidclass", hid::HidClassDriverEntry);
    // Zero ports still gives one; index 0 becomes host controller 1.
    for (size_t i = 0; i < std::max<size_t>(options.ports, 1); ++i) {
        Port port{std::make_unique<pellor::device::PellorP3>(), std::make_unique<usb::HostController>(static_cast<ULONG>(i + 1))};
        nt::PnpAddRootDevice(usb::kRootHubHardwareId, port.host.get());
        ports_.push_back(std::move(port));
    }
    services_ = std::make_unique<win32::MachineServices>();
    win32::sys::InstallServices(services_.get());
}

Machine::~Machine() {
    // Unpublished before destruction, so no lookup finds a destroyed object.
    win32::sys::InstallServices(nullptr);
    services_.reset();
    // Stops before the ports go, because its root devices were given raw pointers to hosts that
    // ports_ owns.
    nt::PnpStop();
    for (Port& port : ports_) port.host->stop();
    ports_.clear();
    nt::RegistryAttachFile("");
}

void Machine::withDevice(size_t port, const std::function<void(pellor::device::PellorP3&)>& use) {
    hostController(port).betweenMicroframes([&] { use(device(port)); });
}

void Machine::plug(size_t port) {
    ports_.at(port).host->plug(*ports_.at(port).device);
    nt::PnpWaitIdle();
}

void Machine::unplug(size_t port) {
    ports_.at(port).host->unplug();
    nt::PnpWaitIdle();
}

DEVICE_OBJECT* Machine::devicePdo(size_t port) {
    const std::string instance = std::to_string(port + 1);
    // Port 0 matches the USB node with instance "1"; the prefix keeps out other nodes with that
    // instance.
    for (const nt::DeviceNodeInfo& node : nt::PnpDeviceTree())
        if (node.deviceId.rfind("USB\\", 0) == 0 && node.instanceId == instance) return node.pdo;
    return nullptr;
}

void Machine::sleep() {
    // Programs are told before the devices sleep, and on resume only after they are back.
    services_->broadcastPower(false);
    nt::PnpSleep();
}

void Machine::resume() {
    nt::PnpResume();
    services_->broadcastPower(true);
}

}  // namespace pc
