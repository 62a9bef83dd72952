/*
 * Holds the game's sounds, clips and templates against the code and data that name them.
 * CheckTemplates first compares the sound files with the list of names, then looks up every clip,
 * then builds the templates of the game one by one and hands each to Exercise, which walks its
 * whole tree. The speakers of the stories come last. Findings gather in the Report, under the file
 * or record they belong to.
 */
#include "drive/check/Check.h"
#include "engine/Runtime.h"
#include "engine/animation/Animator.h"
#include "engine/platform/Files.h"
#include "engine/scene/Prototype.h"
#include "foundation/data/SoundNameKeys.h"

namespace Drive
{
using namespace Engine;
namespace SoundNameKeys = Kettlemoor::SoundNameKeys;

namespace
{
// Goes by the prefix alone, so Exercise can test any attribute for a sound without knowing which
// attributes carry one.
bool NamesASound(std::string_view value)
{
    return value.starts_with("SE_") || value.starts_with("BGM_") || value.starts_with("Kettlemoor_");
}

// The keys and the files match both ways, so that neither list can fall behind the other.
void CheckSounds(const Runtime& runtime, Report& report)
{
    std::vector<std::string> baked;
    for (const char* label : {"BGM", "SE"})
        for (const std::string& path : Files::List(fmt::format("{}/audio/{}", runtime.folders.assets, label), ".ogg"))
            baked.push_back(Files::Stem(path));

    const Report::Place folder = report.File("audio");
    for (const std::string_view name : SoundNameKeys::all)
        folder.Require(Has(baked, name), fmt::format("there is a sound {}", name));
    for (const std::string& name : baked)
        folder.Require(Has(SoundNameKeys::all, name), fmt::format("{} is among SoundNameKeys::all", name));
}

// Does to a template all that the game might: copies its prototypes, and plays every state of its animators.
void Exercise(Node& node, Report& report)
{
    if (const std::string_view key = node.Source().Text("key"); !key.empty())
    {
        // A key is a table and an entry, split at the first slash: "UI/Title" looks for "Title" in
        // the table "UI". Without a slash, find gives npos and npos + 1 wraps to 0, so the whole
        // key serves as both.
        const std::size_t slash = key.find('/');
        const bool isKnown = node.GetRuntime().strings.Table(key.substr(0, slash)).contains(key.substr(slash + 1));
        report.File(node.Source().where).Require(isKnown, fmt::format("there is a text {}", key));
    }
    for (const Element::Attribute& attribute : node.Source().attributes)
        if (NamesASound(attribute.value))
            report.File(node.Source().where)
                .Require(Has(SoundNameKeys::all, attribute.value), "there is a sound " + attribute.value);
    if (const Prototype* const prototype = node.FindComponent<Prototype>())
        prototype->Copy(node);
    if (Animator* const animator = node.FindComponent<Animator>())
        for (const std::string_view state : animator->StateNames())
            animator->Play(state);
    for (const auto& child : node.Children())
        Exercise(*child, report);
}
}

void CheckTemplates(const Kettlemoor::MasterData& master, Runtime& runtime, Report& report)
{
    CheckSounds(runtime, report);
    for (const std::string& name : runtime.clips.Names())
        report.Attempt([&] { runtime.clips.Find(name); });

    // Shared parts are named in small letters, and are checked where they are used.
    for (const std::string& address : runtime.templates.Addresses())
        if (std::isupper(address.front()))
            report.Attempt(
                [&] { Exercise(runtime.templates.Instantiate(address, runtime.stage.SceneLayer()), report); });

    // Character 0 needs no template. Other numbers are padded to two digits, so character 7 needs
    // "StoryCharacter07".
    for (const Kettlemoor::StoryData& story : master.m_StoryDataList)
        for (const Kettlemoor::TalkData& line : story.m_TalkDataList)
            report.Record("StoryData", story.m_Id)
                .Require(line.m_CharacterId == 0 ||
                             runtime.templates.Has(fmt::format("StoryCharacter{:02}", line.m_CharacterId)),
                         fmt::format("the speaker of line {} has a template", line.m_Id));
}
}
