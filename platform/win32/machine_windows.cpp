// The window manager's side of the machine: window classes, windows and their owning threads,
// one message queue per thread, and the system's notices — device-interface arrivals and
// removals to registered windows, power changes to every window — which are sent, so they
// reach a window only while its thread takes messages.
#include "platform/nt/device_interface.h"
#include "platform/win32/machine_services_state.h"

namespace win32 {

namespace {

constexpr uint32_t kWmPowerBroadcast = 0x0218;
constexpr uint32_t kWmDeviceChange = 0x0219;
constexpr uint64_t kDbtDeviceArrival = 0x8000;
constexpr uint64_t kDbtDeviceRemoveComplete = 0x8004;
constexpr uint64_t kPbtApmSuspend = 0x0004;
constexpr uint64_t kPbtApmResumeSuspend = 0x0007;

uint32_t NowMs() { return static_cast<uint32_t>(Sched().now() / 1'000'000); }

bool Matches(const sys::SystemServices::WindowMessage& m, uint64_t window, uint32_t min, uint32_t max) {
    if (m.notice) return true;
    if (window != 0 && m.window != window) return false;
    return (min == 0 && max == 0) || (m.message >= min && m.message <= max);
}

}  // namespace

void MachineServices::State::enqueueLocked(MachineThread* thread, sys::SystemServices::WindowMessage message) {
    ThreadRecord& record = threads[thread];
    // Notices go before posted messages, in their own order, as sent messages do.
    if (message.notice) {
        auto at = record.messages.begin();
        while (at != record.messages.end() && at->notice) ++at;
        record.messages.insert(at, std::move(message));
    } else {
        record.messages.push_back(std::move(message));
    }
    Sched().wakeAll(record.messageQueue);
}

uint16_t MachineServices::registerClass(const std::string& name, uint64_t procedure) {
    std::lock_guard lock(Sched().dispatcherLock());
    auto key = std::make_pair(&nt::CurrentProcess(), name);
    if (state_->classes.contains(key)) return 0;
    uint16_t atom = state_->nextAtom++;
    state_->classes[key] = {atom, procedure};
    return atom;
}

bool MachineServices::unregisterClass(const std::string& name) {
    std::lock_guard lock(Sched().dispatcherLock());
    return state_->classes.erase(std::make_pair(&nt::CurrentProcess(), name)) != 0;
}

uint64_t MachineServices::classProcedure(const std::string& name) {
    std::lock_guard lock(Sched().dispatcherLock());
    auto it = state_->classes.find(std::make_pair(&nt::CurrentProcess(), name));
    return it != state_->classes.end() ? it->second.second : 0;
}

uint64_t MachineServices::createWindow(uint64_t procedure) {
    std::unique_lock lock(Sched().dispatcherLock());
    state_->current(lock);
    uint64_t window = state_->nextWindow;
    state_->nextWindow += 2;
    state_->windows[window] = {machine::Scheduler::currentThread(), procedure, 0};
    return window;
}

sys::Status MachineServices::destroyWindow(uint64_t window) {
    std::lock_guard lock(Sched().dispatcherLock());
    auto it = state_->windows.find(window);
    if (it == state_->windows.end()) return STATUS_INVALID_HANDLE;
    if (it->second.owner != machine::Scheduler::currentThread()) return STATUS_ACCESS_DENIED;
    std::erase_if(state_->notices, [&](const auto& entry) { return entry.second.window == window; });
    auto& queue = state_->threads[it->second.owner].messages;
    std::erase_if(queue, [&](const WindowMessage& m) { return m.window == window; });
    state_->windows.erase(it);
    return STATUS_SUCCESS;
}

bool MachineServices::windowProcedure(uint64_t window, uint64_t* procedure) {
    std::lock_guard lock(Sched().dispatcherLock());
    auto it = state_->windows.find(window);
    if (it == state_->windows.end()) return false;
    *procedure = it->second.procedure;
    return true;
}

bool MachineServices::exchangeUserData(uint64_t window, bool set, int64_t* value) {
    std::lock_guard lock(Sched().dispatcherLock());
    auto it = state_->windows.find(window);
    if (it == state_->windows.end()) return false;
    int64_t previous = it->second.userData;
    if (set) it->second.userData = *value;
    *value = previous;
    return true;
}

bool MachineServices::postMessage(const WindowMessage& message) {
    std::unique_lock lock(Sched().dispatcherLock());
    MachineThread* thread;
    if (message.window == 0) {
        state_->current(lock);
        thread = machine::Scheduler::currentThread();
    } else {
        auto it = state_->windows.find(message.window);
        if (it == state_->windows.end()) return false;
        thread = it->second.owner;
    }
    WindowMessage posted = message;
    posted.notice = false;
    posted.timeMs = NowMs();
    state_->enqueueLocked(thread, std::move(posted));
    return true;
}

bool MachineServices::getMessage(uint64_t window, uint32_t min, uint32_t max, bool wait, bool remove, WindowMessage* message) {
    auto& s = Sched();
    std::unique_lock lock(s.dispatcherLock());
    State::ThreadRecord& me = state_->current(lock);
    for (;;) {
        for (auto it = me.messages.begin(); it != me.messages.end(); ++it) {
            if (!Matches(*it, window, min, max)) continue;
            *message = *it;
            if (remove || it->notice) me.messages.erase(it);  // a notice is delivered once
            return true;
        }
        if (!wait) return false;
        if (!state_->block(lock, {&me.messageQueue}, machine::kNever) && state_->terminating()) return false;
    }
}

uint64_t MachineServices::registerNotices(uint64_t window, bool all_classes, const sys::Guid& interface_class) {
    {
        std::lock_guard lock(Sched().dispatcherLock());
        if (!state_->windows.contains(window)) return 0;
    }
    if (state_->interfaceListener == 0) {
        State* state = state_.get();
        int token = nt::AddInterfaceListener([state](const GUID& guid, const std::string& path, bool arrived) {
            std::lock_guard lock(Sched().dispatcherLock());
            auto class_bytes = std::bit_cast<sys::Guid>(guid);
            for (const auto& [id, registration] : state->notices) {
                if (!registration.allClasses && registration.interfaceClass != class_bytes) continue;
                auto owner = state->windows.find(registration.window);
                if (owner == state->windows.end()) continue;
                WindowMessage notice{registration.window, kWmDeviceChange, arrived ? kDbtDeviceArrival : kDbtDeviceRemoveComplete, 0,
                                     NowMs(), true, class_bytes, path};
                state->enqueueLocked(owner->second.owner, std::move(notice));
            }
        });
        std::lock_guard lock(Sched().dispatcherLock());
        if (state_->interfaceListener == 0) state_->interfaceListener = token;
        else nt::RemoveInterfaceListener(token);
    }
    std::lock_guard lock(Sched().dispatcherLock());
    uint64_t id = state_->nextRegistration++;
    state_->notices[id] = {window, all_classes, interface_class};
    return id;
}

bool MachineServices::unregisterNotices(uint64_t registration) {
    std::lock_guard lock(Sched().dispatcherLock());
    return state_->notices.erase(registration) != 0;
}

void MachineServices::forgetProcessClasses(const void* process) {
    std::lock_guard lock(Sched().dispatcherLock());
    std::erase_if(state_->classes, [&](const auto& entry) { return entry.first.first == process; });
}

void MachineServices::broadcastPower(bool resumed) {
    std::lock_guard lock(Sched().dispatcherLock());
    for (const auto& [window, record] : state_->windows)
        state_->enqueueLocked(record.owner, WindowMessage{window, kWmPowerBroadcast, resumed ? kPbtApmResumeSuspend : kPbtApmSuspend, 0,
                                                          NowMs(), true, {}, {}});
}

}  // namespace win32
