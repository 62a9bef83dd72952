#pragma once

#include "framework/Prelude.h"
#include "framework/services/SceneAnchorSelector.h"

namespace Pendral
{
class ITemplateLoader
{
public:
    virtual ~ITemplateLoader() = default;

    // Builds a template under an anchor, or at the scene's root for Empty. It takes a frame. The instance is the
    // caller's.
    virtual Task<Engine::Node*> Instantiate(std::string templateAddress, SceneAnchorIndex index) = 0;

    // The same, with a T on its root.
    template <class T>
    Task<T*> Create(std::string templateAddress, SceneAnchorIndex index)
    {
        Engine::Node* const root = co_await Instantiate(std::move(templateAddress), index);
        try
        {
            co_return &root->Add<T>();
        }
        catch (...)
        {
            root->Destroy();
            throw;
        }
    }
};

// The engine reads each template once and keeps it, so there is nothing here to count or release.
class TemplateLoader : public ITemplateLoader
{
public:
    TemplateLoader(Engine::Node& sceneRoot, const ISceneAnchorSelector& selector)
        : m_SceneRoot(sceneRoot), m_Selector(selector)
    {
    }

    Task<Engine::Node*> Instantiate(std::string templateAddress, SceneAnchorIndex index) override;

private:
    Engine::Node& m_SceneRoot;
    const ISceneAnchorSelector& m_Selector;
};
}
