// Filter descriptions a miniport hands its port: pins with their data ranges, nodes,
// connections and automation tables of property and event handlers, and the request records
// those handlers receive.
#pragma once

#include "platform/nt/io.h"
#include "platform/portcls/com.h"
#include "platform/portcls/ks.h"

struct PCPROPERTY_REQUEST;
struct PCEVENT_REQUEST;
using PCPFNPROPERTY_HANDLER = NTSTATUS (*)(PCPROPERTY_REQUEST* request);
using PCPFNEVENT_HANDLER = NTSTATUS (*)(PCEVENT_REQUEST* request);

inline constexpr ULONG PCPROPERTY_ITEM_FLAG_GET = KSPROPERTY_TYPE_GET;
inline constexpr ULONG PCPROPERTY_ITEM_FLAG_SET = KSPROPERTY_TYPE_SET;
inline constexpr ULONG PCPROPERTY_ITEM_FLAG_BASICSUPPORT = KSPROPERTY_TYPE_BASICSUPPORT;
inline constexpr ULONG PCEVENT_ITEM_FLAG_ENABLE = 0x00000001;
inline constexpr ULONG PCEVENT_ITEM_FLAG_BASICSUPPORT = 0x00000200;

inline constexpr ULONG PCEVENT_VERB_NONE = 0;
inline constexpr ULONG PCEVENT_VERB_ADD = 1;
inline constexpr ULONG PCEVENT_VERB_REMOVE = 2;
inline constexpr ULONG PCEVENT_VERB_SUPPORT = 4;

struct PCPROPERTY_ITEM {
    const GUID* Set;
    ULONG Id;
    ULONG Flags;
    PCPFNPROPERTY_HANDLER Handler;
};
struct PCEVENT_ITEM {
    const GUID* Set;
    ULONG Id;
    ULONG Flags;
    PCPFNEVENT_HANDLER Handler;
};
struct PCAUTOMATION_TABLE {
    ULONG PropertyItemSize;
    ULONG PropertyCount;
    const PCPROPERTY_ITEM* Properties;
    ULONG MethodItemSize;
    ULONG MethodCount;
    const void* Methods;
    ULONG EventItemSize;
    ULONG EventCount;
    const PCEVENT_ITEM* Events;
    ULONG Reserved;
};

struct KSPIN_DESCRIPTOR {
    ULONG InterfacesCount;
    const void* Interfaces;
    ULONG MediumsCount;
    const void* Mediums;
    ULONG DataRangesCount;
    KSDATARANGE* const* DataRanges;  // a range with KSDATARANGE_ATTRIBUTES is followed by its list
    KSPIN_DATAFLOW DataFlow;
    KSPIN_COMMUNICATION Communication;
    const GUID* Category;
    const GUID* Name;
    LONGLONG Reserved;  // Windows: a union with the constrained ranges, which no driver here has
};
struct PCPIN_DESCRIPTOR {
    ULONG MaxGlobalInstanceCount;
    ULONG MaxFilterInstanceCount;
    ULONG MinFilterInstanceCount;
    const PCAUTOMATION_TABLE* AutomationTable;
    KSPIN_DESCRIPTOR KsPinDescriptor;
};
struct PCNODE_DESCRIPTOR {
    ULONG Flags;
    const PCAUTOMATION_TABLE* AutomationTable;
    const GUID* Type;
    const GUID* Name;
};
inline constexpr ULONG PCFILTER_NODE = KSFILTER_NODE;
struct PCCONNECTION_DESCRIPTOR {
    ULONG FromNode;
    ULONG FromNodePin;
    ULONG ToNode;
    ULONG ToNodePin;
};
struct PCFILTER_DESCRIPTOR {
    ULONG Version;
    const PCAUTOMATION_TABLE* AutomationTable;
    ULONG PinSize;
    ULONG PinCount;
    const PCPIN_DESCRIPTOR* Pins;
    ULONG NodeSize;
    ULONG NodeCount;
    const PCNODE_DESCRIPTOR* Nodes;
    ULONG ConnectionCount;
    const PCCONNECTION_DESCRIPTOR* Connections;
    ULONG CategoryCount;
    const GUID* Categories;
};

// A property request as a miniport's handler sees it. For a pin property the instance is the
// pin id and a reserved word (the KSP_PIN after its KSPROPERTY).
struct PCPROPERTY_REQUEST {
    IUnknown* MajorTarget;  // the miniport
    IUnknown* MinorTarget;  // the stream, or null for a filter request
    ULONG Node;
    const PCPROPERTY_ITEM* PropertyItem;
    ULONG Verb;             // KSPROPERTY_TYPE_*
    ULONG InstanceSize;
    PVOID Instance;
    ULONG ValueSize;        // in: the buffer's bytes; out: the bytes written or needed
    PVOID Value;
    IRP* Irp;
};
struct PCEVENT_REQUEST {
    IUnknown* MajorTarget;
    IUnknown* MinorTarget;
    ULONG Node;
    const PCEVENT_ITEM* EventItem;
    KSEVENT_ENTRY* EventEntry;
    ULONG Verb;             // PCEVENT_VERB_*
    IRP* Irp;
};
