#pragma once

#include "foundation/data/StoryData.h"

#include <string_view>

namespace Engine
{
class Image;
class Sprite;
}

// Puts the picture of a food, a person or a facility into an image, shows the image and returns the sprite.
// A picture that its atlas lacks leaves the image blank; a missing atlas is a ContentError.
namespace Kettlemoor::LoadUtility
{
const Engine::Sprite* LoadFoodIcon(Engine::Image& image, int foodId);
const Engine::Sprite* LoadGuzaiIcon(Engine::Image& image, int guzaiId);
const Engine::Sprite* LoadBaseRamenImage(Engine::Image& image, std::string_view baseRamenImageName);
const Engine::Sprite* LoadRamenImage(Engine::Image& image, int foodId);
const Engine::Sprite* LoadCustomerIcon(Engine::Image& image, int customerId);
const Engine::Sprite* LoadCustomerInformationIcon(Engine::Image& image, int customerId);
const Engine::Sprite* LoadCustomerImage(Engine::Image& image, int customerId);
const Engine::Sprite* LoadCustomerFacialImage(Engine::Image& image, int customerId, TalkData::Face faceType);
const Engine::Sprite* LoadFacilityIcon(Engine::Image& image, std::string_view facilityImageName);

// Sprites are shared, so to release one is only to let go of it.
void ReleaseIcon(Engine::Image& image);
void ReleaseSprite(const Engine::Sprite*& sprite);
}
