/*
 * Draws a ratio as two stacked images, the upper one fading out over the next; Update redraws only
 * when the ratio has changed.
 */
#include "game/week/ImageCrossFader.h"

#include "engine/ui/Image.h"

#include <algorithm>

namespace Kettlemoor
{
ImageCrossFader::ImageCrossFader(Node& node)
    : Component(node), m_ImageList(Parts<Image>("Image")), m_SortOrder(Part("Image").sortingOrder.value_or(0))
{
}

void ImageCrossFader::Set(float ratio)
{
    // UpdateImage touches just two images, so after a jump the others would stay visible.
    for (Image* image : m_ImageList)
        image->color = {.a = 0};
    m_Ratio = ratio;
    UpdateImage();
}

void ImageCrossFader::Start()
{
    for (Image* image : m_ImageList)
        image->SetActive(true);
    UpdateImage();
}

void ImageCrossFader::Update()
{
    if (m_ImageList.size() > 1 && m_Ratio != m_RatioBuffer)
        UpdateImage();
}

void ImageCrossFader::UpdateImage()
{
    const std::size_t count = m_ImageList.size();
    // With 4 images, 0.625 gives a progress of 2.5: image 2 at half alpha over image 3. At ratio 1
    // both references are image 0.
    const float progress = std::clamp(m_Ratio, 0.f, 1.f) * static_cast<float>(count);
    const auto passed = static_cast<std::size_t>(progress);
    Image& fading = *m_ImageList[passed % count];
    Image& beneath = m_Ratio >= 1 ? fading : *m_ImageList[(passed + 1) % count];

    fading.GetNode().sortingOrder = m_SortOrder + 1;
    beneath.GetNode().sortingOrder = m_SortOrder;
    fading.color = {.a = 1 - (progress - static_cast<float>(passed))};
    beneath.color = {};
    m_RatioBuffer = m_Ratio;
}
}
