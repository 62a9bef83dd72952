#pragma once

#include "framework/controls/ButtonBase.h"

namespace Pendral
{
// A view that asks for a yes or a no. A tap beside its window is a no.
template <class Base>
class QuestionView : public Base
{
public:
    explicit QuestionView(Engine::Node& node) : Base(node)
    {
        const auto answers = [&](std::string_view buttonId, bool isYes) {
            auto& button = node.Get(buttonId).As<ButtonBase>();
            button.onClickObserve().Subscribe(*this, [this, isYes] { m_OnAnswer.Publish(isYes); });
        };
        answers("m_YesButton", true);
        answers("m_NoButton", false);
        answers("m_MaskButton", false);
    }

protected:
    // True for yes.
    Subject<bool> m_OnAnswer;
};
}
