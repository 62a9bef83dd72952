/*
 * Turns save records into JSON text and back, with one shared template doing the reading for both
 * record types.
 */
#include "foundation/save/SaveText.h"

#include "foundation/data/RecordFields.h"

namespace Kettlemoor::SaveText
{
namespace
{
template <class Record>
Record Read(std::string_view json)
{
    // Starts out with its defaults, which is what a key missing from the text falls back on.
    Record record;
    Json::Reader(Json::UnknownKeys::Skip).Read(Json::Parse(json), record);
    return record;
}
}

std::string Write(const SaveData& data)
{
    return Json::Write(data).dump();
}

std::string Write(const FacilitySaveData& data)
{
    return Json::Write(data).dump();
}

SaveData ReadSaveData(std::string_view json)
{
    return Read<SaveData>(json);
}

FacilitySaveData ReadFacilitySaveData(std::string_view json)
{
    return Read<FacilitySaveData>(json);
}
}
