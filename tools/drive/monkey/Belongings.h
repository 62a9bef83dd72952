#pragma once

#include <map>
#include <string>

namespace Kettlemoor
{
struct SaveData;
}

namespace Drive
{
// All that a player would miss, counted, under names fit for a message.
using Belongings = std::map<std::string, long>;

Belongings BelongingsOf(const Kettlemoor::SaveData& game);
}
