// The seed a test gives its machine: PELLOR_SEED when set (to replay a failure), else the
// test's own. A failing test that booted a machine prints the seed to replay it with (see
// seed_listener.cpp).
#pragma once

#include <cstdint>

namespace machine::testing {

uint64_t Seed(uint64_t fallback);

}  // namespace machine::testing
