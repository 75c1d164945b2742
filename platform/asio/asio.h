// The ASIO host contract, written from its public description: the driver interface IASIO in
// its slot order, the host's callbacks, the records both sides exchange, the message selectors
// and the error codes. The same header serves the driver on this machine and in its Windows
// build; integers the contract calls `long` are 32 bits wide, as they are on Windows.
#pragma once

#include <cstdint>

#include "platform/asio/com.h"

using AsioLong = int32_t;
using ASIOBool = AsioLong;
using ASIOError = AsioLong;
using ASIOSampleRate = double;  // Hz
using ASIOSampleType = AsioLong;

inline constexpr ASIOBool ASIOFalse = 0;
inline constexpr ASIOBool ASIOTrue = 1;

// Error codes returned by the IASIO methods.
enum : ASIOError {
    ASE_OK = 0,                   // this value is returned when the call succeeded
    ASE_SUCCESS = 0x3f4847a0,     // the answer of future() to a selector it supports
    ASE_NotPresent = -1000,       // hardware input or output is not present or available
    ASE_HWMalfunction = -999,     // hardware is malfunctioning
    ASE_InvalidParameter = -998,  // input parameter invalid
    ASE_InvalidMode = -997,       // hardware is in a bad mode or used in a bad mode
    ASE_SPNotAdvancing = -996,    // hardware is not running when the sample position is inquired
    ASE_NoClock = -995,           // sample clock or rate cannot be determined or is not present
    ASE_NoMemory = -994,          // not enough memory to complete the request
};

// Sample formats of a channel buffer (the ones with little-endian integers).
enum : ASIOSampleType {
    ASIOSTInt16LSB = 16,
    ASIOSTInt24LSB = 17,  // packed 3 bytes
    ASIOSTInt32LSB = 18,
    ASIOSTFloat32LSB = 19,
    ASIOSTFloat64LSB = 20,
};

// A 64-bit count split into two 32-bit halves.
struct ASIOSamples {
    uint32_t hi;
    uint32_t lo;
};
struct ASIOTimeStamp {  // nanoseconds
    uint32_t hi;
    uint32_t lo;
};

struct ASIOClockSource {
    AsioLong index;
    AsioLong associatedChannel;  // -1: none
    AsioLong associatedGroup;    // -1: none
    ASIOBool isCurrentSource;
    char name[32];
};

struct ASIOChannelInfo {
    AsioLong channel;  // in: 0-based channel of its direction
    ASIOBool isInput;  // in
    ASIOBool isActive;
    AsioLong channelGroup;
    ASIOSampleType type;
    char name[32];
};

struct ASIOBufferInfo {
    ASIOBool isInput;  // in
    AsioLong channelNum;  // in
    void* buffers[2];  // out: the two halves of the channel's double buffer
};

// Flags of AsioTimeInfo.
enum : uint32_t {
    kSystemTimeValid = 1,
    kSamplePositionValid = 1 << 1,
    kSampleRateValid = 1 << 2,
    kSpeedValid = 1 << 3,
    kSampleRateChanged = 1 << 4,
    kClockSourceChanged = 1 << 5,
};

struct AsioTimeInfo {
    double speed;  // 1.0 is nominal
    ASIOTimeStamp systemTime;
    ASIOSamples samplePosition;
    ASIOSampleRate sampleRate;
    uint32_t flags;
    char reserved[12];
};

struct ASIOTimeCode {
    double speed;
    ASIOSamples timeCodeSamples;
    uint32_t flags;
    char future[64];
};

struct ASIOTime {
    AsioLong reserved[4];
    AsioTimeInfo timeInfo;
    ASIOTimeCode timeCode;
};

// What the host hands to createBuffers; the driver calls back through it.
struct ASIOCallbacks {
    // Half `doubleBufferIndex` of every buffer is the driver's to fill (inputs) and the host's
    // to read and refill (outputs) now.
    void (*bufferSwitch)(AsioLong doubleBufferIndex, ASIOBool directProcess);
    void (*sampleRateDidChange)(ASIOSampleRate rate);
    // Generic messages; answers are selector-specific (0: not supported).
    AsioLong (*asioMessage)(AsioLong selector, AsioLong value, void* message, double* opt);
    // bufferSwitch with the time record, for hosts that answered kAsioSupportsTimeInfo with 1.
    ASIOTime* (*bufferSwitchTimeInfo)(ASIOTime* params, AsioLong doubleBufferIndex, ASIOBool directProcess);
};

// Selectors of asioMessage.
enum : AsioLong {
    kAsioSelectorSupported = 1,  // value: a selector; answer 1 when the host supports it
    kAsioEngineVersion,          // answer: the host's ASIO version
    kAsioResetRequest,           // dispose and re-initialise the driver (later, not in the callback)
    kAsioBufferSizeChange,       // value: new buffer size; answer 1 when the host adapted
    kAsioResyncRequest,          // the driver lost samples or the clock jumped
    kAsioLatenciesChanged,       // ask getLatencies again
    kAsioSupportsTimeInfo,       // answer 1 when the host calls for bufferSwitchTimeInfo
    kAsioSupportsTimeCode,
    kAsioMMCCommand,
    kAsioSupportsInputMonitor,
    kAsioSupportsInputGain,
    kAsioSupportsInputMeter,
    kAsioSupportsOutputGain,
    kAsioSupportsOutputMeter,
    kAsioOverload,  // the driver's thread is overloaded
};

// Selectors of IASIO::future. A driver answers ASE_SUCCESS to a selector it supports and
// ASE_NotPresent to any other; the kAsioCan… selectors only ask.
enum : AsioLong {
    kAsioEnableTimeCodeRead = 1,
    kAsioDisableTimeCodeRead,
    kAsioSetInputMonitor,       // opt: the monitor setting
    kAsioTransport,             // opt: the transport command
    kAsioSetInputGain,          // opt: channel and gain
    kAsioGetInputMeter,         // opt: channel and meter
    kAsioSetOutputGain,
    kAsioGetOutputMeter,
    kAsioCanInputMonitor,
    kAsioCanTimeInfo,           // the driver calls bufferSwitchTimeInfo for hosts that ask for it
    kAsioCanTimeCode,
    kAsioCanTransport,
    kAsioCanInputGain,
    kAsioCanInputMeter,
    kAsioCanOutputGain,
    kAsioCanOutputMeter,
    kAsioOptionalOne,
    kAsioSetIoFormat = 0x23111961,  // opt: the format record
    kAsioGetIoFormat = 0x23111983,
    kAsioCanDoIoFormat = 0x23112004,
    kAsioCanReportOverload = 0x24042012,
    kAsioGetInternalBufferSamples = 0x25042012,
    kAsioSupportsInputResampling = 0x26092017,
};

// The driver interface. A host creates the driver through its class factory, asking for the
// driver's class identifier as the interface identifier, and calls these in the ASIO order:
// init, queries, createBuffers, start, stop, disposeBuffers, Release.
struct IASIO : IUnknown {
    virtual ASIOBool init(void* sysHandle) = 0;
    virtual void getDriverName(char* name) = 0;  // at most 32 bytes
    virtual AsioLong getDriverVersion() = 0;
    virtual void getErrorMessage(char* string) = 0;  // at most 124 bytes
    virtual ASIOError start() = 0;
    virtual ASIOError stop() = 0;
    virtual ASIOError getChannels(AsioLong* numInputChannels, AsioLong* numOutputChannels) = 0;
    virtual ASIOError getLatencies(AsioLong* inputLatency, AsioLong* outputLatency) = 0;  // frames
    virtual ASIOError getBufferSize(AsioLong* minSize, AsioLong* maxSize, AsioLong* preferredSize,
                                    AsioLong* granularity) = 0;
    virtual ASIOError canSampleRate(ASIOSampleRate sampleRate) = 0;
    virtual ASIOError getSampleRate(ASIOSampleRate* sampleRate) = 0;
    virtual ASIOError setSampleRate(ASIOSampleRate sampleRate) = 0;
    virtual ASIOError getClockSources(ASIOClockSource* clocks, AsioLong* numSources) = 0;
    virtual ASIOError setClockSource(AsioLong reference) = 0;
    virtual ASIOError getSamplePosition(ASIOSamples* sPos, ASIOTimeStamp* tStamp) = 0;
    virtual ASIOError getChannelInfo(ASIOChannelInfo* info) = 0;
    virtual ASIOError createBuffers(ASIOBufferInfo* bufferInfos, AsioLong numChannels, AsioLong bufferSize,
                                    ASIOCallbacks* callbacks) = 0;
    virtual ASIOError disposeBuffers() = 0;
    virtual ASIOError controlPanel() = 0;
    virtual ASIOError future(AsioLong selector, void* opt) = 0;
    virtual ASIOError outputReady() = 0;

protected:
    ~IASIO() = default;
};

// Size limits of the text arguments, as hosts allocate them.
inline constexpr int kAsioDriverNameBytes = 32;
inline constexpr int kAsioErrorMessageBytes = 124;
