#include "panel/face/border_bounds_constrainer.h"

#include <algorithm>

namespace pellor::panel {

void BorderBoundsConstrainer::checkBounds(juce::Rectangle<int>& bounds, const juce::Rectangle<int>& previous,
                                          const juce::Rectangle<int>& limits, bool stretchingTop,
                                          bool stretchingLeft, bool stretchingBottom, bool stretchingRight) {
    const auto topLeft = bounds.getPosition();
    auto artwork = frameBorder.subtractedFrom(bounds);
    artwork.removeFromTop(std::min(extraTopHeight, artwork.getHeight()));

    ComponentBoundsConstrainer::checkBounds(artwork, previous, limits, stretchingTop, stretchingLeft,
                                            stretchingBottom, stretchingRight);

    artwork.setTop(artwork.getY() - extraTopHeight);
    bounds = frameBorder.addedTo(artwork).withPosition(topLeft);
}

}  // namespace pellor::panel
