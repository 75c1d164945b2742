// The running machine this program's Win32 calls go to: the machine service's socket, attached
// as a process of the machine for the life of the object.
#pragma once

#include <memory>
#include <string>

#include "tools/pellorctl/pellorctl.h"

namespace pellorctl {

class Attachment : public MachineRequests {
public:
    // nullptr with a sentence in *error when the service is not running or refuses.
    static std::unique_ptr<Attachment> attach(const std::string& socket, std::string* error);
};

}  // namespace pellorctl
