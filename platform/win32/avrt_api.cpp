// The multimedia class scheduler: joining a task class asks the host for real-time scheduling
// of the thread and carries on without it where it is not granted (simulated time, or a host
// that refuses); the thread's priority follows the task's priority either way.
#include <avrt.h>

#include <cstring>

#include "platform/win32/api_support.h"

using namespace win32;

namespace {

constexpr const char* kTasks[] = {"Audio", "Capture", "Distribution", "Games", "Playback", "Pro Audio", "Window Manager"};

struct TaskMembership {
    uint64_t magic;
    DWORD taskIndex;
    bool realTime;  // the host granted real-time scheduling
};
constexpr uint64_t kMembershipMagic = 0x4156525441534B31;  // "AVRTASK1"

TaskMembership* MembershipOf(HANDLE task) {
    auto* membership = static_cast<TaskMembership*>(task);
    return membership != nullptr && membership->magic == kMembershipMagic ? membership : nullptr;
}

}  // namespace

HANDLE AvSetMmThreadCharacteristicsA(LPCSTR task_name, LPDWORD task_index) {
    if (task_name == nullptr || task_index == nullptr) return FailWithError(ERROR_INVALID_PARAMETER, static_cast<HANDLE>(nullptr));
    bool known = false;
    for (const char* task : kTasks) known = known || std::strcmp(task, task_name) == 0;
    if (!known) return FailWithError(ERROR_INVALID_PARAMETER, static_cast<HANDLE>(nullptr));  // not a registered task
    auto* membership = new TaskMembership{kMembershipMagic, *task_index != 0 ? *task_index : Sys().newMmTaskIndex(), false};
    *task_index = membership->taskIndex;
    membership->realTime = Sys().requestRealTime(true);
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_HIGHEST);
    return membership;
}

BOOL AvSetMmThreadPriority(HANDLE task, AVRT_PRIORITY priority) {
    if (MembershipOf(task) == nullptr) return FailWithError(ERROR_INVALID_HANDLE, FALSE);
    if (priority < AVRT_PRIORITY_VERYLOW || priority > AVRT_PRIORITY_CRITICAL) return FailWithError(ERROR_INVALID_PARAMETER, FALSE);
    return SetThreadPriority(GetCurrentThread(), priority == AVRT_PRIORITY_CRITICAL ? THREAD_PRIORITY_TIME_CRITICAL : priority);
}

BOOL AvRevertMmThreadCharacteristics(HANDLE task) {
    TaskMembership* membership = MembershipOf(task);
    if (membership == nullptr) return FailWithError(ERROR_INVALID_HANDLE, FALSE);
    if (membership->realTime) Sys().requestRealTime(false);
    SetThreadPriority(GetCurrentThread(), THREAD_PRIORITY_NORMAL);
    membership->magic = 0;
    delete membership;
    return TRUE;
}
