// The framework's PNG and JPEG formats on Windows, decoded by the Windows Imaging Component.
// The panel only reads images (its embedded artwork); writing is not offered here and fails.
#include <juce_graphics/juce_graphics.h>

#include <windows.h>

#include <wincodec.h>

#include <cstring>
#include <memory>

namespace juce {

namespace {

struct ComRelease {
    void operator()(IUnknown* object) const { object->Release(); }
};
template <typename Interface>
using ComPtr = std::unique_ptr<Interface, ComRelease>;

// COM for this thread while an image is decoded; a thread already in an apartment keeps it.
class ComScope {
public:
    ComScope() : initialised(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {}
    ~ComScope() {
        if (initialised) CoUninitialize();
    }

private:
    bool initialised;
};

// Any format the component decodes, as premultiplied ARGB (the framework's pixel layout on
// little-endian machines is the component's 32bppPBGRA). A null image on any failure.
Image DecodeWithWic(InputStream& in) {
    MemoryBlock bytes;
    in.readIntoMemoryBlock(bytes);
    if (bytes.getSize() == 0 || bytes.getSize() > 0xFFFFFFFFu) return {};
    const ComScope com;

    IWICImagingFactory* factoryPointer = nullptr;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                reinterpret_cast<void**>(&factoryPointer))))
        return {};
    const ComPtr<IWICImagingFactory> factory(factoryPointer);

    IWICStream* streamPointer = nullptr;
    if (FAILED(factory->CreateStream(&streamPointer))) return {};
    const ComPtr<IWICStream> stream(streamPointer);
    if (FAILED(stream->InitializeFromMemory(static_cast<BYTE*>(bytes.getData()), static_cast<DWORD>(bytes.getSize()))))
        return {};

    IWICBitmapDecoder* decoderPointer = nullptr;
    if (FAILED(factory->CreateDecoderFromStream(stream.get(), nullptr, WICDecodeMetadataCacheOnDemand, &decoderPointer)))
        return {};
    const ComPtr<IWICBitmapDecoder> decoder(decoderPointer);
    IWICBitmapFrameDecode* framePointer = nullptr;
    if (FAILED(decoder->GetFrame(0, &framePointer))) return {};
    const ComPtr<IWICBitmapFrameDecode> frame(framePointer);

    IWICFormatConverter* converterPointer = nullptr;
    if (FAILED(factory->CreateFormatConverter(&converterPointer))) return {};
    const ComPtr<IWICFormatConverter> converter(converterPointer);
    if (FAILED(converter->Initialize(frame.get(), GUID_WICPixelFormat32bppPBGRA, WICBitmapDitherTypeNone, nullptr, 0.0,
                                     WICBitmapPaletteTypeCustom)))
        return {};

    UINT width = 0, height = 0;
    // Refused past 16384 pixels a side (1 GiB of pixels): no artwork is that large, and the
    // framework allocates the whole image at once.
    if (FAILED(converter->GetSize(&width, &height)) || width == 0 || height == 0 || width > 16384 || height > 16384)
        return {};
    Image image(Image::ARGB, static_cast<int>(width), static_cast<int>(height), false);
    const Image::BitmapData pixels(image, Image::BitmapData::writeOnly);
    const UINT stride = static_cast<UINT>(pixels.lineStride);
    if (FAILED(converter->CopyPixels(nullptr, stride, stride * height, pixels.data))) return {};
    return image;
}

bool StartsWith(InputStream& in, const uint8* signature, int bytes) {
    uint8 header[8] = {};
    return in.read(header, bytes) == bytes && std::memcmp(header, signature, static_cast<size_t>(bytes)) == 0;
}

}  // namespace

PNGImageFormat::PNGImageFormat() = default;
PNGImageFormat::~PNGImageFormat() = default;
String PNGImageFormat::getFormatName() { return "PNG"; }
bool PNGImageFormat::usesFileExtension(const File& f) { return f.hasFileExtension("png"); }
bool PNGImageFormat::canUnderstand(InputStream& in) {
    static constexpr uint8 signature[] = {0x89, 'P', 'N', 'G'};
    return StartsWith(in, signature, 4);
}
Image PNGImageFormat::decodeImage(InputStream& in) { return DecodeWithWic(in); }
bool PNGImageFormat::writeImageToStream(const Image&, OutputStream&) { return false; }

JPEGImageFormat::JPEGImageFormat() : quality(-1.0f) {}
JPEGImageFormat::~JPEGImageFormat() = default;
void JPEGImageFormat::setQuality(float newQuality) { quality = newQuality; }
String JPEGImageFormat::getFormatName() { return "JPEG"; }
bool JPEGImageFormat::usesFileExtension(const File& f) { return f.hasFileExtension("jpeg;jpg"); }
bool JPEGImageFormat::canUnderstand(InputStream& in) {
    static constexpr uint8 signature[] = {0xFF, 0xD8};
    return StartsWith(in, signature, 2);
}
Image JPEGImageFormat::decodeImage(InputStream& in) { return DecodeWithWic(in); }
bool JPEGImageFormat::writeImageToStream(const Image&, OutputStream&) { return false; }

}  // namespace juce
