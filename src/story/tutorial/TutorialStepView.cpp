/*
 * Runs the panel of one step. Each frame it looks up the target on the stage and puts the hand and
 * the button over it, or lets taps through to it if there is no button. A press of the button
 * plays the panel out and then publishes the step as ended.
 */
#include "story/tutorial/TutorialStepView.h"

#include "engine/Runtime.h"
#include "engine/core/Strings.h"

#include <algorithm>

namespace Kettlemoor
{
namespace
{
// A guest is only a point: their area is that of their parts that take taps.
Engine::Rect AreaOf(Node& node, bool isPart = false)
{
    // The node asked for counts even if it takes no taps; its descendants count only if they do.
    // Children are searched only while the area is empty.
    Engine::Rect area = !isPart || node.blocksTaps ? node.ScreenRect() : Engine::Rect{};
    if (area.IsEmpty())
        for (const auto& child : node.Children())
            if (child->IsActive())
                area = area.Union(AreaOf(*child, true));
    return area;
}
}

TutorialStepView::TutorialStepView(Node& node) : Component(node)
{
    if (m_Step == TutorialStep::Empty)
        Setting().Fail("m_Step must name a step");
    node.SetName(Format("Step{0}", static_cast<int>(m_Step)));
    if (m_NextButton)
        m_NextButton->onClickObserve().Subscribe(*this, [this] { Leave().Forget(); });
}

Engine::Rect TutorialStepView::LitArea() const
{
    Engine::Rect area;
    // Both settings may list several paths. One that is not on screen adds nothing.
    for (const char* setting : {"m_Target", "m_Light"})
        for (const std::string_view path : Engine::Split(Setting().Text(setting)))
            if (Node* const lit = FindOnScreen(path))
                area = area.Union(AreaOf(*lit));
    return area;
}

// Every frame, because targets come late, move, and are made anew.
void TutorialStepView::Update()
{
    Node* const target = Setting().Has("m_Target") ? FindOnScreen(Setting().Text("m_Target")) : nullptr;
    if (m_Hand)
        m_Hand->SetActive(target != nullptr);
    if (target)
        PointAt(*target);
}

Node* TutorialStepView::FindOnScreen(std::string_view path) const
{
    const std::vector<Node*> named = GetRuntime().stage.SceneLayer().FindAll(path);
    // Several nodes may share a path, so the first that is really shown is taken.
    const auto shown = std::ranges::find_if(named, &Node::IsActiveInHierarchy);
    return shown != named.end() ? *shown : nullptr;
}

void TutorialStepView::PointAt(Node& target)
{
    const Engine::Rect area = AreaOf(target);
    if (m_Hand)
        m_Hand->SetScreenPosition(area.Center());

    // The button lies exactly over the target and takes the tap in its place.
    if (m_NextButton)
    {
        Node& button = m_NextButton->GetNode();
        if (button.Size() != area.Size())
            button.SetSize(area.Size());
        button.SetScreenPosition(area.Center());
    }
    // Not while it is still coming in, or a player who is tapping away would never see it.
    else if (!m_Animator || m_Animator->HasEnded())
    {
        GetNode().tapsPassTo = target;
    }
}

Task<> TutorialStepView::Leave()
{
    // Disabled first, so that a second tap during the animation cannot end the step twice.
    // Listeners to m_OnClick hear at once, those to m_OnNext only after the panel has moved out.
    m_NextButton->SetInteractable(false);
    m_OnClick.Publish();
    if (m_Animator)
        co_await Pendral::AnimationUtility::AnimationAsync(*m_Animator, "MoveOut");
    m_OnNext.Publish(m_Step);
}
}
