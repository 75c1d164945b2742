// The HID class API on an open HID collection: its attributes, preparsed data and strings
// through the class driver's requests, and the capabilities read from the preparsed data.
#include <hidsdi.h>

#include <cstdlib>
#include <cstring>

#include "platform/hid/hid_class_interface.h"
#include "platform/win32/api_support.h"

using namespace win32;

void HidD_GetHidGuid(LPGUID hid_guid) {
    if (hid_guid != nullptr) *hid_guid = std::bit_cast<GUID>(hid::kHidInterfaceGuidBytes);
}

namespace {

bool CollectionInformation(HANDLE device, hid::HID_COLLECTION_INFORMATION* info) {
    DWORD returned = 0;
    return DeviceIoControl(device, hid::IOCTL_HID_GET_COLLECTION_INFORMATION, nullptr, 0, info, sizeof *info, &returned, nullptr) &&
           returned == sizeof *info;
}

BOOLEAN GetString(HANDLE device, DWORD code, PVOID buffer, ULONG buffer_length) {
    if (buffer == nullptr) return FailWithError(ERROR_INVALID_PARAMETER, BOOLEAN{0});
    DWORD returned = 0;
    return DeviceIoControl(device, code, nullptr, 0, buffer, buffer_length, &returned, nullptr) ? 1 : 0;
}

}  // namespace

BOOLEAN HidD_GetManufacturerString(HANDLE device, PVOID buffer, ULONG buffer_length) {
    return GetString(device, hid::IOCTL_HID_GET_MANUFACTURER_STRING, buffer, buffer_length);
}

BOOLEAN HidD_GetProductString(HANDLE device, PVOID buffer, ULONG buffer_length) {
    return GetString(device, hid::IOCTL_HID_GET_PRODUCT_STRING, buffer, buffer_length);
}

BOOLEAN HidD_GetSerialNumberString(HANDLE device, PVOID buffer, ULONG buffer_length) {
    return GetString(device, hid::IOCTL_HID_GET_SERIALNUMBER_STRING, buffer, buffer_length);
}

BOOLEAN HidD_GetAttributes(HANDLE device, PHIDD_ATTRIBUTES attributes) {
    if (attributes == nullptr) return FailWithError(ERROR_INVALID_PARAMETER, BOOLEAN{0});
    hid::HID_COLLECTION_INFORMATION info{};
    if (!CollectionInformation(device, &info)) return 0;
    attributes->Size = sizeof(HIDD_ATTRIBUTES);
    attributes->VendorID = info.VendorID;
    attributes->ProductID = info.ProductID;
    attributes->VersionNumber = info.VersionNumber;
    return 1;
}

BOOLEAN HidD_GetPreparsedData(HANDLE device, PHIDP_PREPARSED_DATA* preparsed) {
    if (preparsed == nullptr) return FailWithError(ERROR_INVALID_PARAMETER, BOOLEAN{0});
    hid::HID_COLLECTION_INFORMATION info{};
    if (!CollectionInformation(device, &info)) return 0;
    if (info.DescriptorSize < sizeof(hid::PreparsedData)) return FailWithError(ERROR_INVALID_DATA, BOOLEAN{0});
    void* data = std::calloc(1, info.DescriptorSize);
    if (data == nullptr) return FailWithError(ERROR_NOT_ENOUGH_MEMORY, BOOLEAN{0});
    DWORD returned = 0;
    if (!DeviceIoControl(device, hid::IOCTL_HID_GET_COLLECTION_DESCRIPTOR, nullptr, 0, data, info.DescriptorSize, &returned, nullptr)) {
        std::free(data);
        return 0;
    }
    *preparsed = static_cast<PHIDP_PREPARSED_DATA>(data);
    return 1;
}

BOOLEAN HidD_FreePreparsedData(PHIDP_PREPARSED_DATA preparsed) {
    if (preparsed == nullptr) return FailWithError(ERROR_INVALID_PARAMETER, BOOLEAN{0});
    std::free(preparsed);
    return 1;
}

NTSTATUS HidP_GetCaps(PHIDP_PREPARSED_DATA preparsed, PHIDP_CAPS caps) {
    hid::PreparsedData data;
    if (preparsed == nullptr || caps == nullptr) return HIDP_STATUS_INVALID_PREPARSED_DATA;
    std::memcpy(&data, preparsed, sizeof data);
    if (data.magic != hid::kPreparsedMagic) return HIDP_STATUS_INVALID_PREPARSED_DATA;
    *caps = HIDP_CAPS{};
    caps->UsagePage = data.usagePage;
    caps->Usage = data.usage;
    caps->InputReportByteLength = data.inputReportBytes;
    caps->OutputReportByteLength = data.outputReportBytes;
    caps->FeatureReportByteLength = data.featureReportBytes;
    caps->NumberLinkCollectionNodes = 1;
    return HIDP_STATUS_SUCCESS;
}
