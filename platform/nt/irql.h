// Interrupt request levels, one per machine thread. The rules that depend on them (no wait and
// no paged pool at DISPATCH_LEVEL) are checked by the services that care.
#pragma once

#include "platform/nt/types.h"

using KIRQL = UCHAR;
inline constexpr KIRQL PASSIVE_LEVEL = 0;
inline constexpr KIRQL APC_LEVEL = 1;
inline constexpr KIRQL DISPATCH_LEVEL = 2;

KIRQL KeGetCurrentIrql();                          // the calling thread's level
void KeRaiseIrql(KIRQL new_irql, KIRQL* old_irql);  // raising to a lower level is a violation
void KeLowerIrql(KIRQL new_irql);                  // lowering to a higher level is a violation
KIRQL KeRaiseIrqlToDpcLevel();
