#pragma once

#include "framework/views/AnimationUtility.h"

namespace Pendral
{
// The backdrop behind a scene's dialogs: in with the first, out with the last, and swallowing taps meanwhile.
class ModalMaskController : public Engine::Component
{
public:
    using Component::Component;

    // The views that are open. Counting one twice, or uncounting one that was not counted, changes nothing.
    int modalCounter() const;
    void Count(Engine::Node& view);
    void Uncount(const Engine::Node& view);

    Task<> Open();
    Task<> CheckClose();

    // Dims the dialogs that lie under another.
    void Animate() override;

protected:
    Task<> PlayAnimation(std::string animationName);

private:
    AnimationUtility::AnimatorList m_AnimatorList = AnimationUtility::AnimatorsOf(GetNode());
    Engine::Node& m_Mask = Part("m_Mask");
    std::vector<Engine::Handle<Engine::Node>> m_CountedViews;
    bool m_IsOpen = false;
};
}
