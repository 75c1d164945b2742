// Stands in for our platform header in the Windows build: the real USB headers.
#pragma once
#include <windows_kernel.h>
#include <usb.h>
#include <usbioctl.h>
