/*
 * Builds a sprite's key from an atlas name and a picture name, looks it up in the runtime's sprite
 * library and puts the result into an image. The public loaders differ only in the atlas and in
 * how they form the picture name; Show does the work for them.
 */
#include "foundation/LoadUtility.h"

#include "engine/Runtime.h"
#include "engine/core/ContentError.h"
#include "engine/ui/Image.h"

#include <fmt/core.h>

#include <algorithm>

namespace Kettlemoor::LoadUtility
{
namespace
{
const Engine::Sprite* Show(Engine::Image& image, std::string_view atlas, std::string_view name)
{
    const Engine::SpriteLibrary& sprites = image.GetNode().GetRuntime().sprites;
    const Engine::Sprite* const sprite = sprites.Find(fmt::format("{}/{}", atlas, name));
    // The atlas is asked about only after a failed lookup, to tell a missing picture from a
    // missing atlas. The throw comes before the image is touched, so it keeps its old sprite and
    // state.
    if (!sprite && !sprites.HasAtlas(atlas))
        throw Engine::ContentError(std::string(atlas), "there is no such atlas");
    image.SetSprite(sprite);
    image.SetActive(true);
    return sprite;
}
}

const Engine::Sprite* LoadFoodIcon(Engine::Image& image, int foodId)
{
    // Pads to at least three digits: id 7 gives FoodAtlas/Ryouri007.
    return Show(image, "FoodAtlas", fmt::format("Ryouri{:03}", foodId));
}

const Engine::Sprite* LoadGuzaiIcon(Engine::Image& image, int guzaiId)
{
    return Show(image, "GuzaiAtlas", fmt::format("Guzai{:03}", guzaiId));
}

const Engine::Sprite* LoadBaseRamenImage(Engine::Image& image, std::string_view baseRamenImageName)
{
    return Show(image, "BaseRamenAtlas", baseRamenImageName);
}

const Engine::Sprite* LoadRamenImage(Engine::Image& image, int foodId)
{
    return Show(image, "RamenAtlas", fmt::format("Ramen{:03}", foodId));
}

const Engine::Sprite* LoadCustomerIcon(Engine::Image& image, int customerId)
{
    return Show(image, "CharacterAtlas", fmt::format("ImageStoryChaMarker{:02}", customerId));
}

const Engine::Sprite* LoadCustomerInformationIcon(Engine::Image& image, int customerId)
{
    return Show(image, "CharacterAtlas", fmt::format("InformationCutInCha{:02}", customerId));
}

const Engine::Sprite* LoadCustomerImage(Engine::Image& image, int customerId)
{
    return LoadCustomerFacialImage(image, customerId, TalkData::Face::Standard);
}

const Engine::Sprite* LoadCustomerFacialImage(Engine::Image& image, int customerId, TalkData::Face faceType)
{
    // Face values count from one but picture names from zero, and 0 shares the first picture.
    // Customer 7 with face value 3 gives ImageStoryCha07F2.
    const int face = std::max(static_cast<int>(faceType) - 1, 0);
    return Show(image, "CharacterAtlas", fmt::format("ImageStoryCha{:02}F{}", customerId, face));
}

const Engine::Sprite* LoadFacilityIcon(Engine::Image& image, std::string_view facilityImageName)
{
    return Show(image, "FacilityAtlas", facilityImageName);
}

void ReleaseIcon(Engine::Image& image)
{
    // The image stays active, unlike its sprite.
    image.SetSprite(nullptr);
}

void ReleaseSprite(const Engine::Sprite*& sprite)
{
    sprite = nullptr;
}
}
