// The USBD library routines a client driver calls to walk a configuration descriptor and to
// build URBs, and the Windows URB-building macros as inline functions. Descriptor walks never
// read outside wTotalLength: a descriptor whose bLength is below 2 or runs past the end ends
// the walk, as if the configuration ended there.
#pragma once

#include "platform/usb/urb.h"

// Bytes of an isochronous URB with `packets` packets.
constexpr USHORT GET_ISO_URB_SIZE(ULONG packets) {
    return static_cast<USHORT>(sizeof(_URB_ISOCH_TRANSFER) + sizeof(USBD_ISO_PACKET_DESCRIPTOR) * packets);
}
// Bytes of a select-interface URB for an alternate setting with `pipes` endpoints.
constexpr USHORT GET_SELECT_INTERFACE_REQUEST_SIZE(ULONG pipes) {
    return static_cast<USHORT>(sizeof(_URB_SELECT_INTERFACE) + sizeof(USBD_PIPE_INFORMATION) * pipes -
                               sizeof(USBD_PIPE_INFORMATION));
}

// One entry of the list given to USBD_CreateConfigurationRequestEx; the list ends with an entry
// whose InterfaceDescriptor is null. Interface points into the URB built for it.
struct USBD_INTERFACE_LIST_ENTRY {
    USB_INTERFACE_DESCRIPTOR* InterfaceDescriptor;
    USBD_INTERFACE_INFORMATION* Interface;
};

// The first interface descriptor at or after `start` (inside `configuration`) matching every
// argument that is not -1; null when none.
USB_INTERFACE_DESCRIPTOR* USBD_ParseConfigurationDescriptorEx(USB_CONFIGURATION_DESCRIPTOR* configuration,
                                                              PVOID start, LONG interface_number,
                                                              LONG alternate_setting, LONG interface_class,
                                                              LONG interface_subclass, LONG interface_protocol);
// The first descriptor of `descriptor_type` at or after `start` in [buffer, buffer + total_bytes).
USB_COMMON_DESCRIPTOR* USBD_ParseDescriptors(PVOID buffer, ULONG total_bytes, PVOID start, LONG descriptor_type);
// A select-configuration URB from nonpaged pool (the caller frees it with ExFreePool) with one
// interface record per list entry, each sized for the interface's bNumEndpoints pipes with
// MaximumTransferSize USBD_DEFAULT_MAXIMUM_TRANSFER_SIZE; null for an empty list or no memory.
URB* USBD_CreateConfigurationRequestEx(USB_CONFIGURATION_DESCRIPTOR* configuration,
                                       USBD_INTERFACE_LIST_ENTRY* interface_list);

inline void UsbBuildGetDescriptorRequest(URB* urb, USHORT length, UCHAR descriptor_type, UCHAR index,
                                         USHORT language_id, PVOID transfer_buffer, MDL* transfer_buffer_mdl,
                                         ULONG transfer_buffer_length, URB* link) {
    (void)link;  // chained URBs are not supported; the argument is kept for the Windows signature
    urb->UrbHeader.Function = URB_FUNCTION_GET_DESCRIPTOR_FROM_DEVICE;
    urb->UrbHeader.Length = length;
    auto& request = urb->UrbControlDescriptorRequest;
    request.TransferBufferLength = transfer_buffer_length;
    request.TransferBuffer = transfer_buffer;
    request.TransferBufferMDL = transfer_buffer_mdl;
    request.DescriptorType = descriptor_type;
    request.Index = index;
    request.LanguageId = language_id;
}

inline void UsbBuildSelectConfigurationRequest(URB* urb, USHORT length,
                                               USB_CONFIGURATION_DESCRIPTOR* configuration) {
    urb->UrbHeader.Function = URB_FUNCTION_SELECT_CONFIGURATION;
    urb->UrbHeader.Length = length;
    urb->UrbSelectConfiguration.ConfigurationDescriptor = configuration;
}

inline void UsbBuildSelectInterfaceRequest(URB* urb, USHORT length, USBD_CONFIGURATION_HANDLE configuration,
                                           UCHAR interface_number, UCHAR alternate_setting) {
    urb->UrbHeader.Function = URB_FUNCTION_SELECT_INTERFACE;
    urb->UrbHeader.Length = length;
    urb->UrbSelectInterface.ConfigurationHandle = configuration;
    urb->UrbSelectInterface.Interface.Length =
        static_cast<USHORT>(length - offsetof(_URB_SELECT_INTERFACE, Interface));
    urb->UrbSelectInterface.Interface.InterfaceNumber = interface_number;
    urb->UrbSelectInterface.Interface.AlternateSetting = alternate_setting;
}
