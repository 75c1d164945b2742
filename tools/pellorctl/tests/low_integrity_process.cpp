#include "tools/pellorctl/tests/low_integrity_process.h"

#include "platform/nt/object.h"

namespace pellorctl::testing {

struct LowIntegrityProcess::Impl {
    nt::Process process{"pellorctl (low integrity)", nt::Account::LowIntegrity};
    nt::ProcessScope scope{process};
};

LowIntegrityProcess::LowIntegrityProcess() : impl_(std::make_unique<Impl>()) {}
LowIntegrityProcess::~LowIntegrityProcess() = default;

}  // namespace pellorctl::testing
