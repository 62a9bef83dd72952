/*
 * Checks how strongly each of four stacked images shows at given points of a round from 0 to 1.
 */
#include "game/week/ImageCrossFader.h"

#include "engine/ui/Image.h"
#include "support/Sandbox.h"

namespace Kettlemoor
{
TEST(ImageCrossFader, FadesEachImageOverTheNextAndTheLastOverTheFirst)
{
    Sandbox sandbox(Sandbox::Assets{{"views/Sky.xml", R"(<node><image id="Image" order="5" repeat="4"/></node>)"}});
    auto& fader = sandbox.Show("Sky").Add<ImageCrossFader>();
    const auto layersAt = [&](float ratio) {
        fader.Set(ratio);
        std::vector<float> alphas;
        for (Node* node : fader.GetNode().FindAll("Image"))
            alphas.push_back(node->As<Image>().color.a);
        return alphas;
    };

    // 0.375 * 4 = 1.5, so image 1 is half faded over a full image 2.
    EXPECT_THAT(layersAt(0.375f), testing::ElementsAre(0, 0.5f, 1, 0));
    // The fading image stands one above the order 5 of the markup.
    EXPECT_EQ(fader.GetNode().FindAll("Image")[1]->sortingOrder, 6);
    // 0.9375 * 4 = 3.75 leaves a quarter of image 3 over image 0.
    EXPECT_THAT(layersAt(0.9375f), testing::ElementsAre(1, 0, 0, 0.25f));
    EXPECT_THAT(layersAt(1), testing::ElementsAre(1, 0, 0, 0));
}
}
