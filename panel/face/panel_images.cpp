#include "panel/face/panel_images.h"

#include <PanelImageData.h>

namespace pellor::panel {

juce::Image LoadPanelImage(const images::ImageInfo& info) {
    const juce::String wanted(info.fileName.data(), info.fileName.size());
    for (int i = 0; i < PanelImageData::namedResourceListSize; ++i) {
        if (wanted != PanelImageData::originalFilenames[i]) continue;
        int size = 0;
        const char* data = PanelImageData::getNamedResource(PanelImageData::namedResourceList[i], size);
        return juce::ImageCache::getFromMemory(data, size);
    }
    return {};
}

}  // namespace pellor::panel
