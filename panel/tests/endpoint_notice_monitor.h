// What an API monitor on the panel's process would show of the rate-change notices it sends to
// the endpoint driver: installed over the machine's system services, it passes every call on
// unchanged and keeps, from each IOCTL_ENDPOINT_MESSAGE, the command and the two rates.
// Live for the time of one test, on a machine that outlives it.
#pragma once

#include <cstring>
#include <functional>
#include <mutex>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/win32/system_services.h"
#include "shared/control_message.h"
#include "shared/core_codes.h"

namespace pellor::panel::testing {

class EndpointNoticeMonitor final : public win32::sys::SystemServices {
public:
    static constexpr uint32_t kRateChanging = 15;
    static constexpr uint32_t kRateChanged = 16;

    struct Notice {
        uint32_t command;  // kRateChanging or kRateChanged
        uint32_t newRate;  // Hz, at 68
        uint32_t oldRate;  // Hz, at 72; 0 in the "changed" notice
        bool operator==(const Notice&) const = default;
    };

    EndpointNoticeMonitor() : system(win32::sys::Services()) { win32::sys::InstallServices(this); }
    ~EndpointNoticeMonitor() override { win32::sys::InstallServices(&system); }
    EndpointNoticeMonitor(const EndpointNoticeMonitor&) = delete;
    EndpointNoticeMonitor& operator=(const EndpointNoticeMonitor&) = delete;

    std::vector<Notice> take() {
        std::lock_guard lock(guard);
        return std::exchange(notices, {});
    }

    using Status = win32::sys::Status;
    using Handle = win32::sys::Handle;
    using Guid = win32::sys::Guid;

    Status deviceControl(Handle file, uint32_t code, uint64_t input, uint32_t input_bytes, uint64_t output,
                         uint32_t output_bytes, uint64_t* information) override {
        if (code == IOCTL_ENDPOINT_MESSAGE && input != 0 && input_bytes >= ControlMessage::kSize) {
            ControlMessage message;
            std::memcpy(&message, reinterpret_cast<const void*>(input), sizeof message);  // the caller's own block
            std::lock_guard lock(guard);
            if (message.group() == GROUP_GENERAL)
                notices.push_back({message.command(), message.u32(kNewRateAt), message.u32(kOldRateAt)});
        }
        return system.deviceControl(file, code, input, input_bytes, output, output_bytes, information);
    }

    // Everything else is the machine's.
    Status close(Handle h) override { return system.close(h); }
    Status open(const std::string& p, uint32_t a, uint32_t s, Handle* h) override { return system.open(p, a, s, h); }
    Status transfer(Handle f, const Transfer& r, uint64_t* m) override { return system.transfer(f, r, m); }
    int cancel(Handle f, uint64_t t, bool o) override { return system.cancel(f, t, o); }
    Status createPipe(const std::string& n, const PipeOptions& o, Handle* s) override { return system.createPipe(n, o, s); }
    Status connectPipe(Handle s) override { return system.connectPipe(s); }
    Status disconnectPipe(Handle s) override { return system.disconnectPipe(s); }
    uint16_t registerClass(const std::string& n, uint64_t p) override { return system.registerClass(n, p); }
    bool unregisterClass(const std::string& n) override { return system.unregisterClass(n); }
    uint64_t classProcedure(const std::string& n) override { return system.classProcedure(n); }
    uint64_t createWindow(uint64_t p) override { return system.createWindow(p); }
    Status destroyWindow(uint64_t w) override { return system.destroyWindow(w); }
    bool windowProcedure(uint64_t w, uint64_t* p) override { return system.windowProcedure(w, p); }
    bool exchangeUserData(uint64_t w, bool s, int64_t* v) override { return system.exchangeUserData(w, s, v); }
    bool postMessage(const WindowMessage& m) override { return system.postMessage(m); }
    bool getMessage(uint64_t w, uint32_t lo, uint32_t hi, bool wait, bool remove, WindowMessage* m) override {
        return system.getMessage(w, lo, hi, wait, remove, m);
    }
    uint64_t registerNotices(uint64_t w, bool all, const Guid& g) override { return system.registerNotices(w, all, g); }
    bool unregisterNotices(uint64_t r) override { return system.unregisterNotices(r); }
    std::vector<std::string> enabledInterfaces(const Guid& g) override { return system.enabledInterfaces(g); }
    int subscribeInterfaces(std::function<void(const Guid&, const std::string&, bool)> n) override {
        return system.subscribeInterfaces(std::move(n));
    }
    void unsubscribe(int t) override { system.unsubscribe(t); }
    Status createEvent(bool m, bool s, Handle* e) override { return system.createEvent(m, s, e); }
    Status setEvent(Handle e, bool s) override { return system.setEvent(e, s); }
    Status wait(std::span<const Handle> o, bool all, int64_t t, bool a) override { return system.wait(o, all, t, a); }
    Status createThread(std::string n, std::function<uint32_t()> b, Handle* t, uint32_t* id) override {
        return system.createThread(std::move(n), std::move(b), t, id);
    }
    Handle currentThread() override { return system.currentThread(); }
    uint32_t currentThreadId() override { return system.currentThreadId(); }
    Status threadPriority(Handle t, int* p) override { return system.threadPriority(t, p); }
    Status setThreadPriority(Handle t, int p) override { return system.setThreadPriority(t, p); }
    Status threadExitCode(Handle t, uint32_t* c, bool* r) override { return system.threadExitCode(t, c, r); }
    Status queueApc(Handle t, std::function<void()> r) override { return system.queueApc(t, std::move(r)); }
    bool requestRealTime(bool on) override { return system.requestRealTime(on); }
    uint32_t newMmTaskIndex() override { return system.newMmTaskIndex(); }
    int64_t now() override { return system.now(); }
    Status sleep(int64_t d, bool a) override { return system.sleep(d, a); }
    bool registryKeyExists(const std::string& k) override { return system.registryKeyExists(k); }
    void registryCreateKey(const std::string& k) override { system.registryCreateKey(k); }
    bool registryRead(const std::string& k, const std::string& n, std::string* d, uint32_t* t) override {
        return system.registryRead(k, n, d, t);
    }
    void registryWrite(const std::string& k, const std::string& n, uint32_t t, const std::string& d) override {
        system.registryWrite(k, n, t, d);
    }
    std::vector<std::string> registrySubkeys(const std::string& k) override { return system.registrySubkeys(k); }
    bool shellExecute(const std::string& f, const std::string& p) override { return system.shellExecute(f, p); }
    void debugOutput(const std::string& t) override { system.debugOutput(t); }
    uint32_t lastError() override { return system.lastError(); }
    void setLastError(uint32_t e) override { system.setLastError(e); }

private:
    static constexpr size_t kNewRateAt = 0x44;
    static constexpr size_t kOldRateAt = 0x48;

    win32::sys::SystemServices& system;
    std::mutex guard;  // notices: calls come from any thread of the machine
    std::vector<Notice> notices;
};

}  // namespace pellor::panel::testing
