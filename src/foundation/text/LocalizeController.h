#pragma once

#include "foundation/text/ILocalizeController.h"

namespace Kettlemoor
{
// The game's window onto the engine's string tables. They are read on first use, so every task here is done at once.
class LocalizeController : public ILocalizeController, public Owner
{
public:
    explicit LocalizeController(Engine::StringTables& strings) : m_Strings(strings) {}

    Task<> Init() override;
    Task<> ReInit() override;
    Task<> ChangeLocale(std::string locale) override;
    Task<> PreloadTable(std::string tableName) override;
    Task<const Engine::StringTable*> GetTableAsync(std::string tableName) override;
    Task<std::string> GetEntryAsync(std::string tableName, std::string key) override;
    std::string GetEntry(std::string_view tableName, std::string_view key) override;

private:
    Engine::StringTables& m_Strings;
};
}
