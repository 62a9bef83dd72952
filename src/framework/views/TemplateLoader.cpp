/*
 * Loads a template, lets a frame pass and builds an instance of it in the scene.
 */
#include "framework/views/TemplateLoader.h"

#include "engine/Runtime.h"

namespace Pendral
{
Task<Engine::Node*> TemplateLoader::Instantiate(std::string templateAddress, SceneAnchorIndex index)
{
    Engine::TemplateLibrary& templates = m_SceneRoot.GetRuntime().templates;
    templates.Load(templateAddress);
    co_await NextFrame();
    // Null stands for Empty and leads to the scene's root; an anchor that the scene lacks throws
    // instead.
    Engine::Node* const anchor = m_Selector.GetTransform(index);
    co_return &templates.Instantiate(templateAddress, anchor ? *anchor : m_SceneRoot);
}
}
