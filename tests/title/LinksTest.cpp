/*
 * Checks which addresses Links passes to the desktop and which it refuses with one logged error.
 * The first test uses a folder stocked with a few files, the second the shipped settings and
 * assets, and RecordingDesktop keeps what would have been opened.
 */
#include "title/Links.h"

#include "engine/core/Log.h"
#include "engine/platform/SystemFolders.h"
#include "support/TemporaryFolder.h"
#include "title/RecordingDesktop.h"

#include <gmock/gmock.h>

namespace Kettlemoor
{
using testing::ElementsAre;
using testing::EndsWith;

TEST(Links, OpensOnlyWebAddressesAndShippedPages)
{
    TemporaryFolder assets;
    for (const char* file : {"pages/thanks.html", "pages/run.sh", "outside.html"})
        assets.Write(file, "");
    RecordingDesktop desktop;
    const auto open = [&](std::string address) {
        Links({.storePage = address}, assets.Path(), desktop).OpenStorePage();
    };

    // run.sh and outside.html do exist, but the first is not an HTML page and the second lies
    // outside the pages folder. anks.html is only the tail of an existing name.
    for (const char* refused :
         {"", "missing.html", "anks.html", "run.sh", "../outside.html", "/etc/passwd", "file:///etc/passwd", "--help"})
    {
        const int errors = Engine::Log::ErrorCount();
        open(refused);
        EXPECT_EQ(Engine::Log::ErrorCount(), errors + 1) << refused;
    }
    for (const char* allowed : {"https://shop.test/a?b", "http://shop.test", "thanks.html"})
        open(allowed);
    EXPECT_THAT(desktop.opened,
                ElementsAre("https://shop.test/a?b", "http://shop.test", assets.Path("pages/thanks.html")));
}

TEST(Links, EveryShippedAddressLeadsToAPageInTheRightLanguage)
{
    const std::string assets = Engine::SystemFolders::Assets("brothwynne");
    RecordingDesktop desktop;
    Links links(Settings::Load(assets).links, assets, desktop);

    links.OpenStorePage();
    for (const char* locale : {"ja", "ja-JP", "ko"})
    {
        links.OpenTerms(locale);
        links.OpenPolicy(locale);
    }
    // Seven calls give five pages: ja gets both Japanese ones, while ja-JP and ko add an English
    // privacy page each and no terms.
    EXPECT_THAT(desktop.opened,
                ElementsAre(EndsWith("/thank-you.html"), EndsWith("/terms-ja.html"), EndsWith("/privacy-ja.html"),
                            EndsWith("/privacy-en.html"), EndsWith("/privacy-en.html")));
}
}
