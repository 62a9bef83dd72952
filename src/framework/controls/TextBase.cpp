/*
 * Spells numbers as sprite tags, and leaves a label's path through the node tree as crash data
 * when it is disabled.
 */
#include "framework/controls/TextBase.h"

#include "engine/core/Log.h"

#include <algorithm>

namespace Pendral
{
void TextBase::SetNumberSpriteText(int srcNum)
{
    std::string text;
    // A negative number is shown as 0; 12 gives two tags, for 1 and for 2.
    for (const char digit : std::to_string(std::max(srcNum, 0)))
        text += fmt::format("<sprite={}>", digit);
    SetText(std::move(text));
}

void TextBase::OnDisable()
{
    std::string lineage;
    for (const Engine::Node* node = &GetNode(); node; node = node->Parent())
        if (!node->Name().empty())
            lineage.append(node->Name()).push_back('\n');
    Engine::Log::SetCrashKey("TEXT_DISABLE", std::move(lineage));
    Label::OnDisable();
}
}
