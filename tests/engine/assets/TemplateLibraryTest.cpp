/*
 * Builds views from XML held in memory and checks what templates become, and what is reported when
 * they are faulty. The first test uses one card template twice, once with values and children and
 * once bare; the second tries one fault at a time in a fresh sandbox.
 */
#include "engine/core/ContentError.h"
#include "engine/ui/Label.h"
#include "support/Sandbox.h"

namespace Engine
{
namespace
{
using namespace testing;

TEST(Templates, PartsTakeParametersAttributesChildrenAndStyles)
{
    // The attributes on the part are its parameters with their defaults. An empty name makes the
    // condition drop the label, and the repeat counts from 1, so 3 stars give Star1 to Star3 and
    // the default gives only Star1.
    Sandbox box({{"views/card.xml", R"(
                    <part name="" stars="1" size="">
                      <dialog ribbon="false" size="{size}">
                        <label id="Name" text="{name}" style="caption light" if="{name}"/>
                        <node id="Star{i}" repeat="{stars}"/>
                        <node id="Foot"><slot name="foot"/></node>
                        <slot name="badge" slot="over"/>
                      </dialog>
                    </part>)"},
                 {"views/Menu.xml", R"(
                    <node size="fill">
                      <card id="Miso" name="Miso" stars="3"><node id="Price" slot="foot"/><node id="New" slot="badge"/></card>
                      <include id="Blank" src="card"/>
                    </node>)"}});
    Node& menu = box.Show("Menu");
    EXPECT_EQ(box.Get<Label>("Miso/Name").Text(), "Miso");
    EXPECT_EQ(box.Get<Label>("Miso/Name").color, Color::Parse("cream"));
    // The dialog adds the Window node, and a child meant for the foot slot lands where the slot of
    // that name stands.
    EXPECT_EQ(box.Get("Price").Path(), "Menu/Miso/Window/Foot/Price");
    EXPECT_TRUE(box.Get("New").Parent()->GetBox().floats);
    EXPECT_TRUE(menu.Find("Miso/Star3"));
    EXPECT_FALSE(menu.Find("Blank/Star2") || menu.Find("Blank/Name") || menu.Find("Ribbon"));
    EXPECT_EQ(box.Get("Blank").Size(), designSize) << "an empty attribute overrides nothing";
}

TEST(Templates, AFaultNamesItsFileAndLineAndLeavesNothingBehind)
{
    // Each fault is placed on the second line of Bad.xml, though an unknown animator state is
    // reported in the animator's own file. The last row checks only the place, leaving the XML
    // parser's wording open.
    const std::pair<std::string, std::string> faults[] = {
        {"<blob/>", "Bad.xml:2: there is no tag or template named blob"},
        {R"(<image sorce="Ui/Coin"/>)", "Bad.xml:2: <image> has no use for the attribute sorce"},
        {R"(<image src="Ui/Nothing"/>)", "Bad.xml:2: there is no sprite Ui/Nothing"},
        {R"(<node size="wide"/>)", "Bad.xml:2: a size is"},
        {R"(<node pos="0 nan"/>)", "Bad.xml:2: pos=\"0 nan\" should be numbers"},
        {R"(<chip tint="mauve"/>)", "Bad.xml:2: tint=\"mauve\" should be a colour"},
        {R"(<label style="loud"/>)", "Bad.xml:2: there is no style named loud"},
        {R"(<label style="echo"/>)", "Bad.xml:2: a style builds on itself"},
        {R"(<node animator="Dialog"/>)", "Bad.xml:2 has no part named Window"},
        {R"(<node animator="Bob" state="Nod"/>)", "Bob.xml:1: there is no state Nod"},
        {"<field/>", "Bad.xml:2: <field> has no part named Text"},
        {"<Bad/>", "Bad.xml:2: a template includes itself"},
        {"<node size=5/>", "Bad.xml:2: "},
    };
    for (const auto& [line, message] : faults)
    {
        Sandbox box({{"views/Bad.xml", "<node>\n" + line + "\n</node>"},
                     {"views/BadStyles.xml", R"(<styles><style name="echo" style="echo"/></styles>)"}});
        EXPECT_THAT([&] { box.Show("Bad"); }, ThrowsMessage<ContentError>(HasSubstr(message)));
        // Lets a frame pass before looking, so that nodes made before the fault can be cleared
        // away.
        box.Step();
        EXPECT_THAT(box.runtime.stage.SceneLayer().Children(), IsEmpty());
    }
}
}
}
