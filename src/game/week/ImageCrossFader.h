#pragma once

#include "engine/scene/Component.h"
#include "foundation/Prelude.h"

namespace Kettlemoor
{
// Blends through its images named "Image", the last into the first, as a ratio runs from 0 to 1: a sky through a day.
class ImageCrossFader : public Component
{
public:
    explicit ImageCrossFader(Node& node);

    // Takes effect in the next frame, and leaves the images that it has passed as they are.
    void SetRatio(float ratio) { m_Ratio = ratio; }
    // Jumps there at once.
    void Set(float ratio);
    void SetForce(float ratio) { Set(ratio); }

    void Start() override;
    void Update() override;

private:
    void UpdateImage();

    std::vector<Image*> m_ImageList;
    int m_SortOrder;
    float m_Ratio = Setting().Number("m_Ratio");
    float m_RatioBuffer = 0;
};
}
