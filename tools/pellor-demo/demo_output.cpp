#include "tools/pellor-demo/demo_output.h"

namespace demo {

namespace {
bool on_standard_error = false;  // set once, before the show starts
}

std::FILE* Narrative() { return on_standard_error ? stderr : stdout; }
void TellOnStandardError() { on_standard_error = true; }

}  // namespace demo
