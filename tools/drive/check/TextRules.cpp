/*
 * Checks the string tables of each language against the English ones, then the keys that the
 * master data uses against the English tables alone. Since every language has been held to the
 * same keys by then, that one look is enough. ReadTables moves the runtime to another locale as it
 * reads, so the English tables are kept as a copy of their own while the others take their turn.
 */
#include "drive/check/Check.h"
#include "engine/Runtime.h"
#include "engine/platform/Files.h"
#include "engine/text/Shaping.h"
#include "foundation/text/FontManager.h"

namespace Drive
{
using namespace Kettlemoor;
using Engine::StringTable;

namespace
{
using Tables = std::map<std::string, StringTable>;

// English is in the list too: compared with itself it passes the checks on keys and placeholders,
// but its empty texts and missing glyphs still come to light.
constexpr const char* s_Languages[] = {"en", "ja", "ko", "zh-CN", "zh-TW", "id"};

// Leaves the runtime in the given locale. The locale has to be selected before Table is asked, and
// the tables are stored by value, to outlast the next change.
Tables ReadTables(Engine::Runtime& runtime, const std::string& language)
{
    runtime.strings.SelectLocale(language);
    Tables tables;
    for (const std::string& path : Engine::Files::List(runtime.folders.assets + "/text/" + language, ".json"))
        tables[Engine::Files::Stem(path)] = runtime.strings.Table(Engine::Files::Stem(path));
    return tables;
}

// Each entry runs from the brace up to, but not including, the closing one: "{0} of {1:N0}" gives
// "{0" and "{1:N0". A multiset lets a translation change the order, but not drop or repeat a
// placeholder. With no closing brace the entry is the rest of the text. The views point into the
// text, which must outlive them.
std::multiset<std::string_view> PlaceholdersOf(std::string_view text)
{
    std::multiset<std::string_view> placeholders;
    for (std::size_t at = text.find('{'); at != text.npos; at = text.find('{', at + 1))
        placeholders.insert(text.substr(at, text.find('}', at) - at));
    return placeholders;
}

// A name or a number may well be the same in two languages; a sentence is not.
bool IsSentence(std::string_view text)
{
    // Four spaces mean five words or so: "Please come back again soon." counts as a sentence,
    // while "Please come back soon." has only three spaces and does not.
    return std::ranges::count(text, ' ') >= 4 && text.ends_with('.');
}

void CheckTable(const StringTable& table, const StringTable& english, bool isEnglish, const Engine::FontLibrary& fonts,
                const Report::Place& file)
{
    // This loop finds the keys that are missing here, and the next one those that English lacks.
    for (const auto& [key, text] : english)
        file.Require(table.contains(key), key + " is there, as it is in English");
    for (const auto& [key, text] : table)
    {
        const auto original = english.find(key);
        // Without an English text there is nothing to compare with, and original must not be
        // dereferenced.
        if (!file.Require(original != english.end(), key + " is in the English table too"))
            continue;
        file.Require(!text.empty(), key + " says something");
        file.Require(PlaceholdersOf(text) == PlaceholdersOf(original->second),
                     key + " has the placeholders of the English");
        file.Require(isEnglish || text != original->second || !IsSentence(text), key + " is translated");
        for (const char32_t letter : Engine::DecodeUtf8(text))
            if (letter != '\n' && !fonts.HasGlyph(letter))
                file.Require(false, fmt::format("the fonts hold U+{:04X}, for {}", static_cast<unsigned>(letter), key));
    }
}

// The tables are not const because they are looked up with operator[]: a table that does not exist
// is added empty, and each key sought in it is then reported.
void CheckKeys(const MasterData& master, Tables& english, Report& report)
{
    // Takes any number of member pointers and looks up each of those fields of each record in one
    // table. An empty field is looked up like any other.
    const auto require = [&](std::string_view asset, const auto& records, const std::string& table, auto... fields) {
        for (const auto& record : records)
            for (const std::string& key : {record.*fields...})
                report.Record(asset, record.m_Id)
                    .Require(english[table].contains(key), fmt::format("the table {} has \"{}\"", table, key));
    };

    require("Food", master.m_FoodDataList, "Food", &FoodMasterData::m_NameKey, &FoodMasterData::m_ExplainKey);
    require("Facility", master.m_FacilityDataList, "Facility", &FacilityData::m_Name, &FacilityData::m_Explain);
    require("Facility", master.m_FacilityDataList, "UI", &FacilityData::m_AddInformation);
    require("Customer", master.m_CustomerDataList, "CharName", &CustomerMasterData::m_Name,
            &CustomerMasterData::m_Explain);
    require("BaseRamen", master.m_BaseRamenDataList, "Ramen", &BaseRamenData::m_BaseRamenDesc);
    require("Ingredient", master.m_IngredientDataList, "Guzai", &IngredientData::m_IngredientName);
    require("CreateRamen", master.m_CreateRamenDataList, "Ramen", &CreateRamenData::m_RamenCreateTips);
    require("RamenHint", master.m_RamenHintDataList, "Ramen", &RamenHintData::m_RamenHintDesc);
    require("RequestRamen", master.m_RequestRamenDataList, "Ramen", &RequestRamenData::m_RequestName,
            &RequestRamenData::m_RequesDesc, &RequestRamenData::m_ResponseMessage);
    require("Delivery", master.m_DeliveryDataList, "Delivery", &DeliveryData::m_OrderText);
    require("Delivery", master.m_DeliveryDataList, "UI", &DeliveryData::m_DeliveryPlace);

    for (const StoryTriggerData& row : master.m_StoryTriggerDataList)
    {
        const StoryData* const story = FindById(master.m_StoryDataList, row.m_TalkId);
        if (!story)
            continue;
        // The row is wrapped in a vector of one so that the same helper can serve it.
        require("StoryTrigger", std::vector{row}, "Episode", &StoryTriggerData::m_StoryTitle);

        // The lines lie in the table of the character that the trigger row names, not of whoever
        // speaks: character 3 has "CHAR3", without padding. The reference stays good when
        // "CharName" is looked up below, since inserting into a std::map moves nothing.
        const StringTable& lines = english[fmt::format("CHAR{}", row.m_CharacterId)];
        const Report::Place place = report.Record("StoryData", story->m_Id);
        for (const TalkData& line : story->m_TalkDataList)
        {
            const auto text = lines.find(line.m_Talk);
            place.Require(text != lines.end() && text->second.find('<') == std::string::npos,
                          fmt::format("line {} is plain text in its owner's table", line.m_Id));
            place.Require(line.m_Name.empty() || english["CharName"].contains(line.m_Name),
                          fmt::format("the speaker of line {} has a name", line.m_Id));
        }
    }
}
}

void CheckTexts(const MasterData& master, Engine::Runtime& runtime, Report& report)
{
    Tables english = ReadTables(runtime, "en");
    FontManager fontManager(runtime.fonts, runtime.strings);
    for (const std::string language : s_Languages)
    {
        Tables tables = ReadTables(runtime, language);
        // CheckTable asks runtime.fonts for glyphs, so the language is changed before any table is
        // checked.
        fontManager.ChangeLanguage(language).Forget();
        // A file that this language lacks becomes an empty table, so that each of its keys is
        // reported missing. Tables already read are left as they are.
        for (const auto& [name, table] : english)
            tables.try_emplace(name);
        for (const auto& [name, table] : tables)
            CheckTable(table, english[name], language == "en", runtime.fonts,
                       report.File(fmt::format("text/{}/{}.json", language, name)));
    }
    CheckKeys(master, english, report);
}
}
