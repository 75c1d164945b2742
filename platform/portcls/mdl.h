// The port-class library describes its buffers with the kernel's MDLs.
#pragma once

#include "platform/nt/mdl.h"
