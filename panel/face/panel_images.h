// Access to the images embedded in the program, by their stored file names.
#pragma once

#include <juce_graphics/juce_graphics.h>

#include "panel/resources/image_table.h"

namespace pellor::panel {

// The embedded image, through the framework's image cache; an invalid image if none has
// that name.
juce::Image LoadPanelImage(const images::ImageInfo& info);

}  // namespace pellor::panel
