/*
 * Fills a menu row from its effect's definition and publishes the effect with both numbers, read
 * at the moment of the click.
 */
#include "debug/menu/DebugContent.h"

namespace Kettlemoor
{
DebugContent::DebugContent(Node& node) : Component(node)
{
    m_Button.onClickObserve().Subscribe(*this,
                                        [this] { m_OnDebug.Publish({m_Effect, m_Input1.Value(), m_Input2.Value()}); });
}

void DebugContent::Init(DebugEntity::Effect effect)
{
    m_Effect = effect;
    // The effect must have a definition, since Find's null is not expected here.
    const DebugEntity::Definition& definition = *DebugEntity::Find(effect);
    GetNode().SetName(std::string(definition.name));
    m_NameText.SetText(std::string(definition.name));
    m_SummaryText.SetText(std::string(definition.summary));
}
}
