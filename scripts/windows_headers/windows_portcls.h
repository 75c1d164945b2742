// The real port-class and kernel-streaming headers as the endpoint driver includes them, with
// what mingw-w64 10 lacks declared once in windows_portcls_prelude.h.
#pragma once

#include <windows_kernel.h>

// mingw-w64's portcls.h and ksmedia.h need these, which only winnt.h (kept out by wdm.h)
// defines: an interface whose constructor sets no vtable of its own and a method that throws
// nothing (both hints to the Microsoft compiler that change no layout; GCC has neither), and
// the character type (wide in a kernel driver).
#ifndef DECLSPEC_NOVTABLE
#define DECLSPEC_NOVTABLE
#endif
#ifndef DECLSPEC_NOTHROW
#define DECLSPEC_NOTHROW
#endif
typedef WCHAR TCHAR;
// ksmedia.h and portcls.h use the base types of windef.h (BYTE, WORD, DWORD, BOOL, RECT).
#include <windef.h>
// The wave formats (WAVEFORMATEX, WAVEFORMATEXTENSIBLE); ksmedia.h declares its wave structures
// only with them.
#define NOBITMAP
#include <mmreg.h>

#include <ks.h>
#include <ksmedia.h>
// Structures mingw-w64 10's portcls.h names but its ksmedia.h lacks.
#include <windows_ks_prelude.h>
#include <portcls.h>
#include <stdunk.h>
// Interfaces, routines and names of Windows 8 and 10 that mingw-w64 10 lacks.
#include <windows_portcls_prelude.h>
