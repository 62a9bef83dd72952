/*
 * Looks up a scene's anchors by name once, at construction, and answers later requests from that
 * list. A node added to the scene afterwards is therefore not found.
 */
#include "framework/services/SceneAnchorSelector.h"

#include <fmt/core.h>

#include <algorithm>
#include <stdexcept>

namespace Pendral
{
namespace
{
// The order must match SceneAnchorIndex, because a position here is cast to the enum and back:
// "ModalArea" is at 7, and so is SceneAnchorIndex::ModalArea.
constexpr std::string_view s_AnchorNames[] = {
    "Empty",    "StandardCanvas", "StandardCanvasArea", "InformationCanvasArea", "FrontCanvas", "HeaderArea",
    "CoinArea", "ModalArea",      "TutorialArea",       "StaticCanvas",          "MaskCanvas",  "AudioRoot",
    "BGMRoot",  "SERoot",         "VoiceRoot",          "ParticleRoot",          "Unknown",
};
}

SceneAnchorSelector::SceneAnchorSelector(const Engine::Node& scene)
{
    // Starts at 1 to pass over Empty. A name that the scene lacks is skipped here and becomes an
    // error only when Get() is asked for it.
    for (std::size_t index = 1; index < std::size(s_AnchorNames); ++index)
        if (Engine::Node* const anchor = scene.Find(s_AnchorNames[index]))
            m_AnchorEntries.push_back({static_cast<SceneAnchorIndex>(index), *anchor});
}

Engine::Node* SceneAnchorSelector::Get(SceneAnchorIndex index) const
{
    if (index == SceneAnchorIndex::Empty)
        return nullptr;
    const std::string_view name = s_AnchorNames[static_cast<std::size_t>(index)];
    const auto entry = std::ranges::find(m_AnchorEntries, index, &AnchorEntry::m_Index);
    if (entry == m_AnchorEntries.end())
        throw std::invalid_argument(fmt::format("{}は存在しない または設定されていないオブジェクトです", name));
    // The anchor was found at construction, but its handle no longer leads to a node.
    if (!entry->m_Object)
        throw std::invalid_argument(fmt::format("{}は設定されていないオブジェクトです", name));
    return entry->m_Object.Get();
}
}
