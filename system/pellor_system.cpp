#include "system/pellor_system.h"

#include <map>
#include <stdexcept>

#include "USBCoreDrv/pnp/driver.h"
#include "WaveRTDrv/driver.h"
#include "platform/pc/machine.h"
#include "platform/nt/debug.h"
#include "platform/nt/verifier.h"
#include "system/pellor_inf.h"

namespace pellor {

PellorSystem::PellorSystem(SystemOptions options) {
    if (options.onViolation) nt::SetVerifierHandler(options.onViolation);
    machine_ = std::make_unique<pc::Machine>(
        pc::MachineOptions{.seed = options.seed, .realtime = options.realtime, .folder = options.folder, .processors = options.processors, .ports = options.devices});
    std::map<std::string, PDRIVER_INITIALIZE> binaries{{"Pellorp3DRV", core::DriverEntry}};
    if (options.endpointDriver) binaries.emplace("Pellorp3WdmRt", wavert::DriverEntry);
    std::string error;
    auto inf = pc::InfFile::Parse(kInstallationFile, &error);
    if (!inf || !machine_->installFromInf(*inf, binaries, &error))
        throw std::runtime_error("Pellorp3.inf: " + error);
}

PellorSystem::~PellorSystem() {
    machine_.reset();
    nt::SetVerifierHandler(nullptr);
}

machine::Scheduler& PellorSystem::scheduler() { return machine_->scheduler(); }
win32::MachineServices& PellorSystem::services() { return machine_->services(); }
size_t PellorSystem::deviceCount() const { return machine_->portCount(); }
device::PellorP3& PellorSystem::device(size_t index) { return machine_->device(index); }
void PellorSystem::withDevice(const std::function<void(device::PellorP3&)>& use, size_t index) {
    machine_->withDevice(index, use);
}
void PellorSystem::plug(size_t index) { machine_->plug(index); }
void PellorSystem::unplug(size_t index) { machine_->unplug(index); }
void PellorSystem::sleep() { machine_->sleep(); }
void PellorSystem::resume() { machine_->resume(); }

bool PellorSystem::logged(const std::string& fragment) const {
    for (const auto& line : nt::MachineLog())
        if (line.text.find(fragment) != std::string::npos) return true;
    return false;
}

std::vector<std::string> PellorSystem::logLines() const {
    std::vector<std::string> lines;
    for (const auto& line : nt::MachineLog()) lines.push_back(line.text);
    return lines;
}

}  // namespace pellor
