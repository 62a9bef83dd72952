#include "drive/check/Check.h"
#include "engine/Runtime.h"
#include "engine/animation/Animator.h"
#include "engine/core/ContentError.h"
#include "engine/scene/Prototype.h"

namespace Drive
{
using namespace Engine;

namespace
{
// Does to a template all that the game might: copies its prototypes, and plays every state of its animators.
void Exercise(Node& node, Report& report)
{
    if (const std::string_view key = node.Source().Text("key"); !key.empty())
    {
        const std::size_t slash = key.find('/');
        const bool isKnown = node.GetRuntime().strings.Table(key.substr(0, slash)).contains(key.substr(slash + 1));
        report.File(node.Source().where).Require(isKnown, fmt::format("there is a text {}", key));
    }
    if (const Prototype* const prototype = node.FindComponent<Prototype>())
        prototype->Copy(node);
    if (Animator* const animator = node.FindComponent<Animator>())
        for (const std::string_view state : animator->StateNames())
            animator->Play(state);
    for (const auto& child : node.Children())
        Exercise(*child, report);
}

void Attempt(Report& report, const std::function<void()>& loading)
{
    try
    {
        loading();
    }
    catch (const ContentError& error)
    {
        report.Add(error.what());
    }
}
}

void CheckTemplates(const Kettlemoor::MasterData& master, Runtime& runtime, Report& report)
{
    for (const std::string& name : runtime.clips.Names())
        Attempt(report, [&] { runtime.clips.Find(name); });

    // Shared parts are named in small letters, and are checked where they are used.
    for (const std::string& address : runtime.templates.Addresses())
        if (std::isupper(address.front()) && !address.ends_with("Styles"))
            Attempt(report,
                    [&] { Exercise(runtime.templates.Instantiate(address, runtime.stage.SceneLayer()), report); });

    for (const Kettlemoor::CustomerMasterData& customer : master.m_CustomerDataList)
        report.Record("Customer", customer.m_Id)
            .Require(!customer.m_CanEntry || runtime.templates.Has(fmt::format("Customer{:02}", customer.m_Id)),
                     "a guest has a template");
    for (const Kettlemoor::StoryData& story : master.m_StoryDataList)
        for (const Kettlemoor::TalkData& line : story.m_TalkDataList)
            report.Record("StoryData", story.m_Id)
                .Require(line.m_CharacterId == 0 ||
                             runtime.templates.Has(fmt::format("StoryCharacter{:02}", line.m_CharacterId)),
                         fmt::format("the speaker of line {} has a template", line.m_Id));
}
}
