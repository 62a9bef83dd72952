/*
 * Runs a small scene inside the whole framework, on a sandbox whose views are short XML texts. The
 * fixture registers a factory, loads the scene through it and steps once, so a test begins with a
 * scene that has had its first frame. The logger and the lasting canvas belong to the fixture and
 * outlive a reload, while the scene and its scope are made anew.
 */
#pragma once

#include "framework/CommonLifetimeScope.h"
#include "framework/SceneBase.h"
#include "framework/StaticCanvas.h"
#include "framework/controls/ButtonBase.h"
#include "framework/modals/Dialog.h"
#include "support/RecordingLogger.h"
#include "support/Sandbox.h"

namespace Pendral
{
struct NoticeView : ModalViewBase
{
    using ModalViewBase::ModalViewBase;

    Observable<>& onCloseObserve() { return closeButton.onClickObserve(); }

    ButtonBase& closeButton = Part<ButtonBase>("m_CloseButton");
};

// A scene with one button and three dialogs, of which the last has no way to move in or out.
struct SmallScene : Engine::Scene
{
    using Notice = Dialog<Presenter<NoticeView>>;

    // The scope comes first because the dialogs and the head are built from it. The head is
    // declared last, so the dialogs exist before it is constructed and started.
    SmallScene(Engine::Node& root, StaticCanvas& lasting, ILogger& logger)
        : common(root, "Small", lasting, "SE_Click"), head(common, logger, {})
    {
        head.Construct();
    }

    void Tick() override
    {
        common.Tick();
        head.Tick();
    }

    CommonLifetimeScope common;
    Notice first{common.dialogs, 1, "First"};
    Notice second{common.dialogs, 2, "Second", ViewLife::Remade};
    Notice broken{common.dialogs, 3, "Broken"};
    SceneBase head;
};

// The whole framework, running that scene.
class SceneFixture : public testing::Test, public Sandbox
{
protected:
    SceneFixture()
        : Sandbox({{"views/Small.xml", R"(<canvas><text-button id="Shop" anchor="bottom"/></canvas>)"},
                   {"views/First.xml", R"(<dialog height="900"/>)"},
                   {"views/Second.xml", R"(<dialog height="500"/>)"},
                   {"views/Broken.xml", R"(<dialog height="500" animator="Bob"/>)"}})
    {
        // The factory captures the fixture and uses its members when a scene is loaded, which is
        // after they have been initialised.
        runtime.SetSceneFactory([this](const std::string&, Engine::Node& root) {
            return std::make_unique<SmallScene>(root, lasting, logger);
        });
        Reload();
    }

    // Unloads here, while the logger and the canvas that the scene was given still exist; members
    // are destroyed after this body.
    ~SceneFixture() override { runtime.UnloadScene(); }

    void Reload()
    {
        runtime.LoadScene("Small");
        Step();
    }

    // The cast is valid because the factory makes no other kind of scene. Call it again after a
    // reload instead of keeping the reference.
    SmallScene& scene() { return static_cast<SmallScene&>(*runtime.CurrentScene()); }
    CommonLifetimeScope& common() { return scene().common; }
    bool CanTap(std::string_view path)
    {
        // True if a tap at the node's centre would reach the node itself, so something lying over
        // it makes this false.
        return runtime.input.TapReceiverAt(Get(path).ScreenRect().Center()) == &Get(path);
    }

    RecordingLogger logger;
    StaticCanvas lasting{runtime, logger};
};
}
