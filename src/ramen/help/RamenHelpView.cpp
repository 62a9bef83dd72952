/*
 * Builds the help for one opening: it picks the title and the page templates whose tags suit the
 * kind, copies the pages into the scroll and adds a dot for each. The close button, the mask and
 * the pages' own buttons are all relayed into m_OnClose, so the owner listens in one place.
 */
#include "ramen/help/RamenHelpView.h"

#include "engine/scene/Prototype.h"
#include "framework/controls/ToggleBase.h"

namespace Kettlemoor
{
namespace
{
// A page, which may have a close button of its own.
class RamenHelpContent : public Component
{
public:
    explicit RamenHelpContent(Node& node) : Component(node)
    {
        // The button is optional. On a page without one m_OnCloseObserve stays silent, and the
        // view can relay it all the same.
        if (ButtonBase* const closeButton = OptionalPart<ButtonBase>("m_PageCloseButton"))
            m_OnCloseObserve.Relay(*this, closeButton->onClickObserve());
    }

    Observable<>& onCloseObserve() { return m_OnCloseObserve; }

private:
    Subject<> m_OnCloseObserve;
};

RamenHelpType TagOf(const Node& node)
{
    return node.Source().Choice("m_Type", {"NORMAL", "INTRO", "DEVELOP", "TUTORIAL"}, RamenHelpType::NORMAL);
}

bool Includes(RamenHelpType type, RamenHelpType tag)
{
    // A first-time kind takes its own pages and the TUTORIAL ones: INTRO accepts the tags INTRO
    // and TUTORIAL but not DEVELOP. Any other kind takes all but TUTORIAL, so NORMAL shows the
    // INTRO and DEVELOP pages too.
    if (type == RamenHelpType::INTRO || type == RamenHelpType::DEVELOP)
        return tag == type || tag == RamenHelpType::TUTORIAL;
    return tag != RamenHelpType::TUTORIAL;
}
}

RamenHelpView::RamenHelpView(Node& node) : ViewBase(node)
{
    m_OnClose.Relay(*this, m_CloseButton.onClickObserve());
    m_OnClose.Relay(*this, m_MaskButton.onClickObserve());
    m_NextButton.onClickObserve().Subscribe(*this, [this] { m_Turner.TurnBy(1); });
    m_PageScroll.onPageChanged().Subscribe(*this, [this] { ShowNextButton(); });
}

void RamenHelpView::Set(RamenHelpType type)
{
    // Outside NORMAL the close button is hidden and the mask takes no clicks, which leaves a
    // page's own button as the way to raise m_OnClose.
    m_CloseButton.SetActive(type == RamenHelpType::NORMAL);
    m_MaskButton.SetInteractable(type == RamenHelpType::NORMAL);
    for (const Node* title : Parts("m_TitleName"))
        if (TagOf(*title) == type)
            Part<Label>("m_Title").Bind("UI", title->Source().Text("m_Title"));
    for (const Prototype* pageTemplate : Parts<Prototype>("m_HelpTemplate"))
        if (Includes(type, TagOf(pageTemplate->GetNode())))
            AddPage(*pageTemplate);
    // Comes after the loop because which page is the last depends on the pages added. From here on
    // the page changes keep the button right.
    ShowNextButton();
}

void RamenHelpView::AddPage(const Prototype& pageTemplate)
{
    RamenHelpContent& page = pageTemplate.Copy<RamenHelpContent>(m_PageScroll.Content());
    m_OnClose.Relay(page, page.onCloseObserve());
    m_Turner.AddDot(Part<Prototype>("m_ToggleTemplate").Copy(Part("m_ToggleGroup")).As<ToggleBase>());
}
}
