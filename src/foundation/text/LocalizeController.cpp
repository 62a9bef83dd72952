/*
 * Serves display texts from the shared string tables and loads the "UI" table again after a reset
 * or a change of locale.
 */
#include "foundation/text/LocalizeController.h"

namespace Kettlemoor
{
// Every screen reads this table, so a damaged one shows at the start.
Task<> LocalizeController::Init()
{
    return PreloadTable("UI");
}

Task<> LocalizeController::ReInit()
{
    m_Strings.Reset();
    co_await Init();
}

Task<> LocalizeController::ChangeLocale(std::string locale)
{
    m_Strings.SelectLocale(locale);
    co_await Init();
}

Task<> LocalizeController::PreloadTable(std::string tableName)
{
    // The table itself is not needed here; asking for it makes a damaged one fail now.
    m_Strings.Table(tableName);
    co_return;
}

Task<const Engine::StringTable*> LocalizeController::GetTableAsync(std::string tableName)
{
    co_return &m_Strings.Table(tableName);
}

Task<std::string> LocalizeController::GetEntryAsync(std::string tableName, std::string key)
{
    co_return m_Strings.Get(tableName, key);
}

std::string LocalizeController::GetEntry(std::string_view tableName, std::string_view key)
{
    // An empty key never reaches the tables here, whereas GetEntryAsync passes it on.
    return key.empty() ? std::string() : m_Strings.Get(tableName, key);
}
}
