// The system services of the machine itself: each call runs in the caller's thread on the
// machine's kernel (object manager, I/O manager, device interfaces, dispatcher objects,
// registry, debug log). The machine makes one and installs it while it runs.
#pragma once

#include <memory>

#include "platform/win32/system_services.h"

namespace win32 {

class MachineServices final : public sys::SystemServices {
public:
    MachineServices();
    ~MachineServices() override;  // joins the threads programs started (they must have returned)

    sys::Status close(sys::Handle handle) override;
    sys::Status open(const std::string& path, uint32_t access, uint32_t share, sys::Handle* handle) override;
    sys::Status deviceControl(sys::Handle file, uint32_t code, uint64_t input, uint32_t input_bytes, uint64_t output,
                              uint32_t output_bytes, uint64_t* information) override;

    std::vector<std::string> enabledInterfaces(const sys::Guid& interface_class) override;
    int subscribeInterfaces(std::function<void(const sys::Guid&, const std::string&, bool)> notice) override;
    void unsubscribe(int token) override;

    sys::Status createEvent(bool manual_reset, bool signalled, sys::Handle* event) override;
    sys::Status setEvent(sys::Handle event, bool signalled) override;
    sys::Status wait(std::span<const sys::Handle> objects, bool all, int64_t timeout_ns, bool alertable) override;
    sys::Status createThread(std::string name, std::function<uint32_t()> body, sys::Handle* thread, uint32_t* id) override;
    sys::Handle currentThread() override;
    uint32_t currentThreadId() override;
    sys::Status threadPriority(sys::Handle thread, int* priority) override;
    sys::Status setThreadPriority(sys::Handle thread, int priority) override;
    sys::Status threadExitCode(sys::Handle thread, uint32_t* code, bool* running) override;
    sys::Status queueApc(sys::Handle thread, std::function<void()> routine) override;
    bool requestRealTime(bool on) override;
    int64_t now() override;
    sys::Status sleep(int64_t duration_ns, bool alertable) override;

    bool registryKeyExists(const std::string& key) override;
    void registryCreateKey(const std::string& key) override;
    bool registryRead(const std::string& key, const std::string& name, std::string* data, uint32_t* type) override;
    void registryWrite(const std::string& key, const std::string& name, uint32_t type, const std::string& data) override;

    bool shellExecute(const std::string& file, const std::string& parameters) override;
    void debugOutput(const std::string& text) override;

    uint32_t lastError() override;
    void setLastError(uint32_t error) override;

    // Programs ShellExecute may start, by file name; each runs on a thread of its own.
    void registerProgram(const std::string& file, std::function<void(const std::string& parameters)> program);

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace win32
