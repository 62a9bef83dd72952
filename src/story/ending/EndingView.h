#pragma once

#include "engine/ui/ScrollView.h"
#include "foundation/ViewKit.h"

namespace Kettlemoor
{
// What became of everyone rolls by, the last page fades in, and only then is there a way out.
class EndingView : public ViewBase
{
public:
    explicit EndingView(Node& node);

    Observable<>& onCloseObserve() { return m_CloseButton.onClickObserve(); }

    Task<> Open() override;

private:
    Task<> Play();

    Node& m_EndingText = Part("m_EndingText");
    ScrollView& m_Scroll = Part<ScrollView>("m_Scroll");
    Node& m_Page1 = Part("m_Page1");
    Node& m_Page2 = Part("m_Page2");
    ButtonBase& m_CloseButton = Part<ButtonBase>("m_CloseButton");
    const Engine::Color m_TextStartColor = Setting().Colour("m_TextStartColor");
    // The part of the whole that passes in a second.
    const float m_ScrollSpeed = Setting().Number("m_ScrollSpeed", 1);
};

// The blossom that falls over it.
class EndingParticle : public Component
{
public:
    using Component::Component;

    void Close() { GetNode().Destroy(); }
};
}
