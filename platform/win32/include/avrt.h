// The multimedia class scheduler: a thread joins a task class ("Pro Audio") and asks for a
// priority within it. Requires windows.h.
#pragma once

#include <windows.h>

enum AVRT_PRIORITY { AVRT_PRIORITY_VERYLOW = -2, AVRT_PRIORITY_LOW, AVRT_PRIORITY_NORMAL, AVRT_PRIORITY_HIGH, AVRT_PRIORITY_CRITICAL };

// A handle for the calling thread's membership; null (with the error) when the task is unknown.
HANDLE AvSetMmThreadCharacteristicsA(LPCSTR task_name, LPDWORD task_index);
#define AvSetMmThreadCharacteristics AvSetMmThreadCharacteristicsA
BOOL AvSetMmThreadPriority(HANDLE task, AVRT_PRIORITY priority);
BOOL AvRevertMmThreadCharacteristics(HANDLE task);
