#pragma once

#include "engine/text/StringTables.h"
#include "foundation/Prelude.h"
#include "foundation/text/Format.h"

namespace Kettlemoor
{
// Display texts by table and key, in the language selected at the time of the call. Placeholders are left for Format.
class ILocalizeController
{
public:
    virtual ~ILocalizeController() = default;

    virtual Task<> Init() = 0;
    // Reads the tables afresh.
    virtual Task<> ReInit() = 0;
    // Changes the texts alone. The player's choice goes through the FontManager.
    virtual Task<> ChangeLocale(std::string locale) = 0;
    virtual Task<> PreloadTable(std::string tableName) = 0;
    // The table holds until the language changes.
    virtual Task<const Engine::StringTable*> GetTableAsync(std::string tableName) = 0;
    virtual Task<std::string> GetEntryAsync(std::string tableName, std::string key) = 0;
    // An empty key gives an empty text.
    virtual std::string GetEntry(std::string_view tableName, std::string_view key) = 0;
};
}
