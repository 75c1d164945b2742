#include "WaveRTDrv/endpoint_names.h"

#include "WaveRTDrv/endpoint_descriptors.h"
#include "platform/portcls/media_categories.h"

namespace wavert {

// Render index 0 is the speaker pair; indices 1 and 2 share their name GUIDs across directions,
// so their names fit both.
void RegisterEndpointNames() {
    pcl::RegisterMediaCategoryName(kRenderIdentities[0].name, u"Speakers 1");
    pcl::RegisterMediaCategoryName(kCaptureIdentities[0].name, u"Line In 1");
    pcl::RegisterMediaCategoryName(kRenderIdentities[1].name, u"Line 2");
    pcl::RegisterMediaCategoryName(kRenderIdentities[2].name, u"Line 3");
}

}  // namespace wavert
