#pragma once

#include "engine/scene/Node.h"

namespace Pendral
{
// The places in a scene that views are put under.
enum class SceneAnchorIndex
{
    Empty,
    StandardCanvas,
    StandardCanvasArea,
    InformationCanvasArea,
    FrontCanvas,
    HeaderArea,
    CoinArea,
    ModalArea,
    TutorialArea,
    StaticCanvas,
    MaskCanvas,
    AudioRoot,
    BGMRoot,
    SERoot,
    VoiceRoot,
    ParticleRoot,
    Unknown,
};

class ISceneAnchorSelector
{
public:
    virtual ~ISceneAnchorSelector() = default;
    // None for Empty. An anchor that the scene lacks is an argument error.
    virtual Engine::Node* Get(SceneAnchorIndex index) const = 0;
    // A node is its own placement.
    Engine::Node* GetTransform(SceneAnchorIndex index) const { return Get(index); }
};

// Finds a scene's anchors by their names.
class SceneAnchorSelector : public ISceneAnchorSelector
{
public:
    explicit SceneAnchorSelector(const Engine::Node& scene);

    Engine::Node* Get(SceneAnchorIndex index) const override;

private:
    struct AnchorEntry
    {
        SceneAnchorIndex m_Index;
        Engine::Handle<Engine::Node> m_Object;
    };

    std::vector<AnchorEntry> m_AnchorEntries;
};
}
