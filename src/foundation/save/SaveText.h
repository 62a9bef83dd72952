#pragma once

#include "foundation/data/SaveData.h"

#include <string_view>

// The save records as plain JSON. Reading skips unknown keys, leaves a missing one at its default, and throws a
// std::runtime_error for a text that is not the record.
namespace Kettlemoor::SaveText
{
// One line, with no white space.
std::string Write(const SaveData& data);
std::string Write(const FacilitySaveData& data);

SaveData ReadSaveData(std::string_view json);
FacilitySaveData ReadFacilitySaveData(std::string_view json);
}
