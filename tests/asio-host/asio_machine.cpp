#include "tests/asio-host/asio_machine.h"

#include <memory>

#include "AsioDrv/driver_identity.h"
#include "platform/asio/asio_registry.h"
#include "platform/pc/machine.h"
#include "platform/device/pellor_p3.h"
#include "platform/device/ramp.h"
#include "platform/nt/debug.h"
#include "system/pellor_system.h"

namespace asio_tool {

namespace {

// The watch on the output jacks, fed on the frame thread while its tap is installed.
struct Watch {
    pellor::device::RampChecker ramp{0};
    uint64_t soundFrames = 0;
};

}  // namespace

struct AsioMachine::Impl {
    explicit Impl(const MachineSetup& setup)
        : owned(std::make_unique<pellor::PellorSystem>(pellor::SystemOptions{.seed = setup.seed, .realtime = setup.realtime, .folder = setup.folder, .processors = setup.processors})),
          pc(owned->machine()) {}
    explicit Impl(pc::Machine& running) : pc(running) {}
    std::unique_ptr<pellor::PellorSystem> owned;
    pc::Machine& pc;
    size_t logPrinted = 0;
    std::shared_ptr<Watch> watch;  // while an output watch runs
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

bool AsioMachine::setInput(uint32_t input, const InputSignal& signal, std::string*) {
    using pellor::device::InputGenerator;
    const InputGenerator generator = signal.kind == InputSignal::Kind::Ramp   ? InputGenerator::ramp()
                                     : signal.kind == InputSignal::Kind::Sine ? InputGenerator::sine(signal.hz, signal.level)
                                                                              : InputGenerator::silence();
    withDevice([&](pellor::device::PellorP3& device) { device.setInputGenerator(input, generator); });
    return true;
}

bool AsioMachine::plugCable(uint32_t output, uint32_t input, std::string*) {
    withDevice([&](pellor::device::PellorP3& device) { device.plugCable(output, input); });
    return true;
}

bool AsioMachine::unplugCable(std::string*) {
    withDevice([](pellor::device::PellorP3& device) { device.unplugCable(); });
    return true;
}

bool AsioMachine::startOutputWatch(std::string*) {
    auto watch = std::make_shared<Watch>();
    impl_->watch = watch;
    // The tap runs on the frame thread, inside a microframe; installed and removed between two.
    withDevice([watch](pellor::device::PellorP3& device) {
        device.setOutputTap([watch](std::span<const pellor::device::Frame> frames) {
            for (const pellor::device::Frame& f : frames) {
                watch->ramp.feed(f[0]);
                watch->soundFrames += f[0] != 0 || f[1] != 0;
            }
        });
    });
    return true;
}

bool AsioMachine::stopOutputWatch(OutputWatch* result, std::string*) {
    withDevice([](pellor::device::PellorP3& device) { device.setOutputTap(nullptr); });
    *result = {};
    if (const std::shared_ptr<Watch> watch = std::move(impl_->watch))
        *result = {watch->ramp.checked(), watch->ramp.errors(), watch->ramp.firstError(), watch->soundFrames};
    return true;
}

bool AsioMachine::xruns(XrunCounts* counts, std::string*) {
    withDevice([&](pellor::device::PellorP3& device) {
        const pellor::device::StreamCounters c = device.counters();
        *counts = {c.dac_underruns.events, c.dac_overruns.events, c.adc_overruns.events};
    });
    return true;
}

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
