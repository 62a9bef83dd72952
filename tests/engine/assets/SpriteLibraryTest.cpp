/*
 * Writes sprite folders, each with an index and pictures in three sizes, and checks which picture
 * the library draws, what it keeps and how it reports damage. Bake makes the files, and DrawnAt
 * draws a sprite into a list and returns the bitmap the library chose, or null if nothing was
 * drawn.
 */
#include "engine/assets/SpriteLibrary.h"

#include "engine/core/ContentError.h"
#include "engine/core/Log.h"
#include "engine/platform/ImageFiles.h"
#include "support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Engine
{
namespace
{
using namespace testing;

class SpriteLibraryTest : public Test
{
protected:
    void Bake(const std::string& name, int side)
    {
        m_Folder.Write("index/" + name + ".txt", fmt::format("Shop/{0} {1} {1} 0 0 0 0 0 0\n", name, side));
        // A side of 48 gives pictures of 64, 32 and 24 pixels.
        for (const auto& [folder, pixels] :
             {std::pair{"high", side * 4 / 3}, {"middle", side * 2 / 3}, {"low", side / 2}})
            WritePng(m_Folder.Write(fmt::format("{}/Shop/{}.png", folder, name), ""),
                     {pixels, pixels, std::vector<std::uint32_t>(pixels * pixels, 0x80402000)});
    }

    static std::shared_ptr<const Bitmap> DrawnAt(const Sprite* sprite, float density)
    {
        DrawList list;
        sprite->Draw({.list = list, .clip = {0, 0, 9, 9}}, Rect::At({}, sprite->Size() * density), {});
        return list.empty() ? nullptr : list.front().bitmap;
    }

    TemporaryFolder m_Folder;
};

TEST_F(SpriteLibraryTest, DrawsTheSmallestPictureThatIsSharp)
{
    Bake("Bowl", 48);
    const SpriteLibrary sprites(m_Folder.Path());
    // Density times 48 is the width wanted: 0.1 wants 4.8 and gets 24 halved twice. 0.55 and 0.7
    // want 26.4 and 33.6, yet 24 and 32 pass as sharp enough, and 3 gets the largest there is.
    for (const auto& [density, width] : {std::pair{0.1f, 6}, {1 / 3.f, 24}, {0.55f, 24}, {0.7f, 32}, {1, 64}, {3, 64}})
    {
        const auto bitmap = DrawnAt(sprites.Find("Shop/Bowl"), density);
        EXPECT_EQ(bitmap->width, width) << density;
        EXPECT_THAT(bitmap->pixels, Each(0x80402000));
    }
    EXPECT_TRUE(sprites.HasAtlas("Shop"));
    EXPECT_FALSE(sprites.HasAtlas("Sho"));
}

TEST_F(SpriteLibraryTest, OverBudgetItKeepsOnlyWhatIsInUse)
{
    Bake("Noon", 1500);
    Bake("Night", 1500);
    SpriteLibrary sprites(m_Folder.Path());
    // Weak pointers leave it to the library how long a bitmap lives. Each is 2000 by 2000 at four
    // bytes a pixel, 16 million bytes. Night is loaded first but drawn in every frame, so it is
    // Noon that goes.
    const std::weak_ptr night = DrawnAt(sprites.Find("Shop/Night"), 1);
    const std::weak_ptr noon = DrawnAt(sprites.Find("Shop/Noon"), 1);
    for (int frame = 0; frame < 600; ++frame)
    {
        DrawnAt(sprites.Find("Shop/Night"), 1);
        sprites.Trim();
    }
    EXPECT_TRUE(noon.expired());
    EXPECT_FALSE(night.expired());
}

TEST_F(SpriteLibraryTest, DamageIsReportedOnceAndByFile)
{
    Bake("Bowl", 48);
    m_Folder.Write("low/Shop/Bowl.png", "not a picture");
    const SpriteLibrary sprites(m_Folder.Path());
    const int errors = Log::ErrorCount();
    EXPECT_FALSE(DrawnAt(sprites.Find("Shop/Bowl"), 0.5f));
    EXPECT_FALSE(DrawnAt(sprites.Find("Shop/Bowl"), 0.5f));
    EXPECT_EQ(Log::ErrorCount(), errors + 1);

    // Too few numbers, a letter among them, and a name that another index already has.
    for (const char* line : {"Shop/Cup 9 9", "Shop/Cup 9 x 0 0 0 0 0 0", "Shop/Bowl 9 9 0 0 0 0 0 0"})
    {
        m_Folder.Write("index/More.txt", line);
        EXPECT_THAT([&] { SpriteLibrary{m_Folder.Path()}; }, ThrowsMessage<ContentError>(HasSubstr("More.txt:1")));
    }
}
}
}
