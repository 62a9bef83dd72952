/*
 * Switches the language, restarts, and checks that fonts and texts follow both times. A launch
 * bundles the objects of one run; two launches share nothing but a temporary folder, which holds
 * the preferences and the string tables. The font manager makes the change and the localizer shows
 * it, because both work on the same string tables.
 */
#include "engine/platform/Preferences.h"
#include "engine/text/FontLibrary.h"
#include "foundation/text/FontManager.h"
#include "foundation/text/LocalizeController.h"
#include "support/TemporaryFolder.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Kettlemoor
{
namespace
{
using testing::ElementsAre;

// One run of the application, on an English system.
struct Launch
{
    // The initialiser order follows the member declarations: the string tables are built from the
    // preferences, so these must come first. Fonts are initialised before the texts.
    explicit Launch(const TemporaryFolder& folder)
        : preferences(folder.Path("preferences.json")), strings(folder.Path("text"), preferences, "en_GB.UTF-8")
    {
        fontManager.InitFont().Forget();
        localize.Init().Forget();
    }

    Engine::Scheduler scheduler;
    Engine::Preferences preferences;
    Engine::StringTables strings;
    Engine::FontLibrary fonts{BROTHWYNNE_SOURCE_DIR "/assets"};
    FontManager fontManager{fonts, strings};
    LocalizeController localize{strings};
};

TEST(Language, EachChangesFontsAndTextsAndSurvivesARestart)
{
    // The same character is drawn differently in each of the four scripts that have it.
    constexpr char32_t bone = U'骨';
    // The last two languages have no font of their own, so the character comes from the shared
    // dynamic one.
    const std::pair<const char*, const char*> languages[] = {
        {"ja", "KettlemoorFont_ja"},       {"ko", "KettlemoorFont_ko"},      {"zh-CN", "KettlemoorFont_zh-CN"},
        {"zh-TW", "KettlemoorFont_zh-TW"}, {"id", "KettlemoorFont_Dynamic"}, {"en", "KettlemoorFont_Dynamic"}};
    const TemporaryFolder folder;
    for (const auto& [code, font] : languages)
        folder.Write(fmt::format("text/{}/UI.json", code), fmt::format(R"({{"STR_NAME": "{}"}})", code));

    for (const auto& [code, font] : languages)
    {
        {
            // The inner scope ends this run before the next begins, so the relaunch can learn the
            // language from the folder alone.
            Launch launch(folder);
            launch.fontManager.ChangeLanguage(code).Forget();
            // Compares addresses: the character must come from the very font object that is loaded
            // under this name.
            EXPECT_EQ(launch.fonts.FontFor(bone), launch.fonts.Load(font).get()) << code;
            EXPECT_EQ(launch.localize.GetEntry("UI", "STR_NAME"), code);
        }
        Launch relaunch(folder);
        EXPECT_EQ(relaunch.fonts.FontFor(bone), relaunch.fonts.Load(font).get()) << code;
        EXPECT_EQ(relaunch.localize.GetEntry("UI", "STR_NAME"), code);
        EXPECT_EQ(relaunch.localize.GetEntry("UI", ""), "");
        relaunch.fontManager.FontDispose();
        EXPECT_FALSE(relaunch.fonts.HasChain());
    }
}

TEST(Language, OnlyFourHaveFontsOfTheirOwn)
{
    // The order is the order of search: common font, own font, own dynamic font, shared dynamic
    // font. zh-Hant is served by the zh-TW fonts.
    EXPECT_THAT(FontManager::AddressesFor("zh-Hant"),
                ElementsAre("KettlemoorFont", "KettlemoorFont_zh-TW", "KettlemoorFont_Dynamic_zh-TW",
                            "KettlemoorFont_Dynamic"));
    // Neither a different case nor an added region is matched to the Japanese fonts.
    for (const char* locale : {"en", "in", "fr", "JA", "ja-JP"})
        EXPECT_THAT(FontManager::AddressesFor(locale), ElementsAre("KettlemoorFont", "KettlemoorFont_Dynamic"));
}
}
}
