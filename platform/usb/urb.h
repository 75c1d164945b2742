// USB request blocks (URBs): what a client driver sends its USB device's physical device object
// in IRP_MJ_INTERNAL_DEVICE_CONTROL / IOCTL_INTERNAL_USB_SUBMIT_URB (Argument1 = the URB). Member
// paths, function codes and flags follow the documented Windows declarations
// (Urb->UrbIsochronousTransfer.IsoPacket[i].Length); the layouts are our own.
#pragma once

#include "platform/nt/io.h"
#include "platform/usb/usb_descriptors.h"
#include "platform/usb/usbd_status.h"

// --- internal device control codes (FILE_DEVICE_USB = 0x22, METHOD_NEITHER) -----------------

inline constexpr ULONG FILE_DEVICE_USB = 0x22;
inline constexpr ULONG IOCTL_INTERNAL_USB_SUBMIT_URB = CTL_CODE(FILE_DEVICE_USB, 0, METHOD_NEITHER, FILE_ANY_ACCESS);
inline constexpr ULONG IOCTL_INTERNAL_USB_GET_PORT_STATUS = CTL_CODE(FILE_DEVICE_USB, 4, METHOD_NEITHER, FILE_ANY_ACCESS);
// IOCTL_INTERNAL_USB_GET_PORT_STATUS writes these bits to the ULONG at Argument1.
inline constexpr ULONG USBD_PORT_ENABLED = 0x00000001;
inline constexpr ULONG USBD_PORT_CONNECTED = 0x00000002;

// --- URB function codes ---------------------------------------------------------------------

inline constexpr USHORT URB_FUNCTION_SELECT_CONFIGURATION = 0x0000;
inline constexpr USHORT URB_FUNCTION_SELECT_INTERFACE = 0x0001;
inline constexpr USHORT URB_FUNCTION_GET_CURRENT_FRAME_NUMBER = 0x0007;
inline constexpr USHORT URB_FUNCTION_CONTROL_TRANSFER = 0x0008;
inline constexpr USHORT URB_FUNCTION_ISOCH_TRANSFER = 0x000A;
inline constexpr USHORT URB_FUNCTION_GET_DESCRIPTOR_FROM_DEVICE = 0x000B;
inline constexpr USHORT URB_FUNCTION_VENDOR_DEVICE = 0x0017;
inline constexpr USHORT URB_FUNCTION_VENDOR_INTERFACE = 0x0018;
inline constexpr USHORT URB_FUNCTION_VENDOR_ENDPOINT = 0x0019;
inline constexpr USHORT URB_FUNCTION_CLASS_DEVICE = 0x001A;
inline constexpr USHORT URB_FUNCTION_CLASS_INTERFACE = 0x001B;
inline constexpr USHORT URB_FUNCTION_CLASS_ENDPOINT = 0x001C;
inline constexpr USHORT URB_FUNCTION_SYNC_RESET_PIPE_AND_CLEAR_STALL = 0x001E;
inline constexpr USHORT URB_FUNCTION_RESET_PIPE = URB_FUNCTION_SYNC_RESET_PIPE_AND_CLEAR_STALL;
inline constexpr USHORT URB_FUNCTION_SYNC_RESET_PIPE = 0x0030;
inline constexpr USHORT URB_FUNCTION_SYNC_CLEAR_STALL = 0x0031;

// TransferFlags.
inline constexpr ULONG USBD_TRANSFER_DIRECTION_OUT = 0x0;
inline constexpr ULONG USBD_TRANSFER_DIRECTION_IN = 0x1;
inline constexpr ULONG USBD_SHORT_TRANSFER_OK = 0x2;
inline constexpr ULONG USBD_START_ISO_TRANSFER_ASAP = 0x4;

// --- handles, pipes and interfaces ----------------------------------------------------------

// Opaque to the client; made by the USB stack at select configuration and select interface.
using USBD_CONFIGURATION_HANDLE = PVOID;
using USBD_INTERFACE_HANDLE = PVOID;
using USBD_PIPE_HANDLE = PVOID;

enum USBD_PIPE_TYPE : uint32_t {
    UsbdPipeTypeControl = 0,
    UsbdPipeTypeIsochronous = 1,
    UsbdPipeTypeBulk = 2,
    UsbdPipeTypeInterrupt = 3,
};

inline constexpr ULONG USBD_DEFAULT_MAXIMUM_TRANSFER_SIZE = 4096;  // bytes, one page

struct USBD_PIPE_INFORMATION {
    // Filled by the USB stack.
    USHORT MaximumPacketSize;  // bytes per transaction, from wMaxPacketSize
    UCHAR EndpointAddress;
    UCHAR Interval;            // bInterval as the endpoint descriptor gives it
    USBD_PIPE_TYPE PipeType;
    USBD_PIPE_HANDLE PipeHandle;
    // Set by the client.
    ULONG MaximumTransferSize;
    ULONG PipeFlags;
};

struct USBD_INTERFACE_INFORMATION {
    USHORT Length;  // bytes of this record including all its Pipes: GET_USBD_INTERFACE_SIZE
    // Set by the client.
    UCHAR InterfaceNumber;
    UCHAR AlternateSetting;
    // Filled by the USB stack.
    UCHAR Class;
    UCHAR SubClass;
    UCHAR Protocol;
    UCHAR Reserved;
    USBD_INTERFACE_HANDLE InterfaceHandle;
    ULONG NumberOfPipes;
    USBD_PIPE_INFORMATION Pipes[1];  // NumberOfPipes entries
};

constexpr USHORT GET_USBD_INTERFACE_SIZE(ULONG pipes) {
    return static_cast<USHORT>(sizeof(USBD_INTERFACE_INFORMATION) + sizeof(USBD_PIPE_INFORMATION) * pipes -
                               sizeof(USBD_PIPE_INFORMATION));
}

// --- the URB family -------------------------------------------------------------------------

struct _URB_HEADER {
    USHORT Length;    // bytes of the whole URB
    USHORT Function;  // URB_FUNCTION_*
    USBD_STATUS Status;
    PVOID UsbdDeviceHandle;
    ULONG UsbdFlags;
};

struct _URB_SELECT_CONFIGURATION {
    _URB_HEADER Hdr;
    USB_CONFIGURATION_DESCRIPTOR* ConfigurationDescriptor;  // null deconfigures the device
    USBD_CONFIGURATION_HANDLE ConfigurationHandle;
    USBD_INTERFACE_INFORMATION Interface;  // one per interface of the configuration, back to back
};

struct _URB_SELECT_INTERFACE {
    _URB_HEADER Hdr;
    USBD_CONFIGURATION_HANDLE ConfigurationHandle;
    USBD_INTERFACE_INFORMATION Interface;
};

struct _URB_PIPE_REQUEST {
    _URB_HEADER Hdr;
    USBD_PIPE_HANDLE PipeHandle;
    ULONG Reserved;
};

struct _URB_GET_CURRENT_FRAME_NUMBER {
    _URB_HEADER Hdr;
    ULONG FrameNumber;  // the bus's 1 ms frame counter
};

struct _URB_CONTROL_TRANSFER {
    _URB_HEADER Hdr;
    USBD_PIPE_HANDLE PipeHandle;  // null: the default control pipe
    ULONG TransferFlags;
    ULONG TransferBufferLength;  // in: buffer bytes; out: bytes moved
    PVOID TransferBuffer;
    MDL* TransferBufferMDL;      // not supported: requests must give TransferBuffer
    UCHAR SetupPacket[8];
};

struct _URB_CONTROL_DESCRIPTOR_REQUEST {
    _URB_HEADER Hdr;
    ULONG TransferBufferLength;  // in: bytes wanted; out: bytes returned
    PVOID TransferBuffer;
    MDL* TransferBufferMDL;
    UCHAR Index;
    UCHAR DescriptorType;
    USHORT LanguageId;
};

struct _URB_CONTROL_VENDOR_OR_CLASS_REQUEST {
    _URB_HEADER Hdr;
    ULONG TransferFlags;         // USBD_TRANSFER_DIRECTION_IN for a data stage to the host
    ULONG TransferBufferLength;  // in: buffer bytes; out: bytes moved
    PVOID TransferBuffer;
    MDL* TransferBufferMDL;
    UCHAR RequestTypeReservedBits;  // or'ed into bmRequestType
    UCHAR Request;
    USHORT Value;
    USHORT Index;
};

struct USBD_ISO_PACKET_DESCRIPTOR {
    ULONG Offset;        // set by the client: where the packet starts in the transfer buffer
    ULONG Length;        // filled by the USB stack: bytes received (IN) or sent (OUT)
    USBD_STATUS Status;  // filled by the USB stack
};

struct _URB_ISOCH_TRANSFER {
    _URB_HEADER Hdr;
    USBD_PIPE_HANDLE PipeHandle;
    ULONG TransferFlags;
    ULONG TransferBufferLength;
    PVOID TransferBuffer;
    MDL* TransferBufferMDL;
    ULONG StartFrame;       // without USBD_START_ISO_TRANSFER_ASAP: the first frame; returned
    ULONG NumberOfPackets;  // one per bus interval of the pipe
    ULONG ErrorCount;       // packets that failed
    USBD_ISO_PACKET_DESCRIPTOR IsoPacket[1];  // NumberOfPackets entries
};

struct URB {
    union {
        _URB_HEADER UrbHeader;
        _URB_SELECT_CONFIGURATION UrbSelectConfiguration;
        _URB_SELECT_INTERFACE UrbSelectInterface;
        _URB_PIPE_REQUEST UrbPipeRequest;
        _URB_GET_CURRENT_FRAME_NUMBER UrbGetCurrentFrameNumber;
        _URB_CONTROL_TRANSFER UrbControlTransfer;
        _URB_CONTROL_DESCRIPTOR_REQUEST UrbControlDescriptorRequest;
        _URB_CONTROL_VENDOR_OR_CLASS_REQUEST UrbControlVendorClassRequest;
        _URB_ISOCH_TRANSFER UrbIsochronousTransfer;
    };
};
using PURB = URB*;
