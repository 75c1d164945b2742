#include "tests/asio-host/asio_machine.h"

#include "AsioDrv/driver_identity.h"
#include "platform/asio/asio_registry.h"
#include "platform/pc/machine.h"
#include "platform/nt/debug.h"
#include "system/pellor_system.h"

namespace asio_tool {

struct AsioMachine::Impl {
    explicit Impl(const MachineSetup& setup)
        : owned(std::make_unique<pellor::PellorSystem>(pellor::SystemOptions{.seed = setup.seed, .realtime = setup.realtime, .folder = setup.folder, .processors = setup.processors})),
          pc(owned->machine()) {}
    explicit Impl(pc::Machine& running) : pc(running) {}
    std::unique_ptr<pellor::PellorSystem> owned;
    pc::Machine& pc;
    size_t logPrinted = 0;
};

AsioMachine::AsioMachine(pc::Machine& running) : impl_(std::make_unique<Impl>(running)) {
    installAsioDriver(builtDriverLibrary());
}

AsioMachine::AsioMachine(const MachineSetup& setup) : impl_(std::make_unique<Impl>(setup)) {
    installAsioDriver(setup.library.empty() ? builtDriverLibrary() : setup.library);
    impl_->owned->plug();
}

AsioMachine::~AsioMachine() = default;

void AsioMachine::withDevice(const std::function<void(pellor::device::PellorP3&)>& use) { impl_->pc.withDevice(0, use); }

void AsioMachine::runFor(int64_t ms) { impl_->pc.scheduler().runFor(machine::Milliseconds(ms)); }

void AsioMachine::plug() { impl_->pc.plug(); }

void AsioMachine::unplug() { impl_->pc.unplug(); }

std::string AsioMachine::takeLog() {
    std::string text;
    const std::vector<nt::LogLine> lines = nt::MachineLog();
    for (size_t i = std::min(impl_->logPrinted, lines.size()); i < lines.size(); ++i) text += lines[i].text;
    impl_->logPrinted = lines.size();
    return text;
}

std::string builtDriverLibrary() { return PELLOR_ASIO_LIBRARY; }

void installAsioDriver(const std::string& library) {
    asio_host::RegisterAsioDriver(asiodrv::kDriverName, asiodrv::kDriverClassIdText, library);
}

}  // namespace asio_tool
