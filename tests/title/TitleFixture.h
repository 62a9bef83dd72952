/*
 * Builds the title scene with its dialogs inside a Sandbox, with fakes for the ads and the
 * browser. The constructor copies the title's templates into the sandbox's assets, registers a
 * factory for Scene and loads one. Tests then act through Open, Choose and Back, and read scene(),
 * Top() or the fakes. What outlasts a scene, such as lasting, links and ads, belongs to the
 * fixture, and a Scene reaches it through test.
 */
#pragma once

#include "engine/platform/Files.h"
#include "foundation/contracts/Services.h"
#include "foundation/text/LocalizeController.h"
#include "framework/CommonLifetimeScope.h"
#include "framework/SceneBase.h"
#include "framework/StaticCanvas.h"
#include "framework/services/ILogger.h"
#include "support/Sandbox.h"
#include "title/RecordingDesktop.h"
#include "title/confirm/ConfirmModal.h"
#include "title/menus/Title.h"
#include "title/notices/AdTracking.h"
#include "title/review/ReviewModal.h"
#include "title/setting/Setting.h"

namespace Kettlemoor
{
// Requests to show a form or start the ads are noted in calls, in order. The consent and tracking
// checks answer from flags that a test sets, and the reward movie check is fixed at false.
struct FakeAdManager : IAdManager
{
    bool CheckTrackingNotDetermined() const override { return isTrackingOpen; }
    void ShowConsentForm() override { calls.push_back("consent"); }
    bool CheckFinishConsentForm() const override { return hasConsentEnded; }
    bool CheckEnableGdpr() const override { return needsPrivacyOptions; }
    void ShowPrivacyOptionsForm() override { calls.push_back("options"); }
    void InitAd() override { calls.push_back("init"); }
    bool CheckEnableRewardMovie() const override { return false; }
    void ReserveRewardMovie(bool) override {}

    bool isTrackingOpen = false;
    bool hasConsentEnded = false;
    bool needsPrivacyOptions = false;
    std::vector<std::string> calls;
};

// The title and those of its dialogs that talk to the outside, with their own templates and an outside that a test
// controls.
class TitleFixture : public testing::Test, public Sandbox
{
protected:
    // Members are built in the order of declaration, and later ones use test, common and
    // questions. title also has to precede head, which takes its address.
    struct Scene : Engine::Scene
    {
        Scene(Node& root, TitleFixture& test) : test(test), common(root, "TitleScene", test.lasting, "SE_Cancel") {}

        void Tick() override
        {
            common.Tick();
            head.Tick();
        }

        TitleFixture& test;
        Pendral::CommonLifetimeScope common;
        Setting setting{common.dialogs, test.ads};
        AdTracking adTracking{common.dialogs, test.ads};
        ConfirmRepository questions;
        ConfirmModal confirm{common.dialogs, questions};
        ReviewModal reviewModal{common.dialogs};
        Review review{reviewModal, common.modalChanger, test.runtime.preferences, test.links, test.logger};
        MenuContext menus{common.templateLoader, common.menuChanger, test.lasting.transition,
                          test.lasting.audioVolumeController, test.logger};
        Title title{menus, common.dialogs, questions, review, test.ads, test.localize, test.runtime};
        Pendral::SceneBase head{common, test.logger, {&title}};
    };

    TitleFixture() : Sandbox(TitleAssets())
    {
        // The factory's scenes use members of the fixture, so it is set in the body, once they
        // exist.
        runtime.SetSceneFactory(
            [this](const std::string&, Node& root) { return std::make_unique<Scene>(root, *this); });
        Reload();
    }

    // Unloads the scene while ads, lasting and the others it refers to still exist. The runtime
    // sits in the Sandbox base, which is destroyed only after them.
    ~TitleFixture() override { runtime.UnloadScene(); }

    // The cast holds because the factory makes no other kind of scene. Reload replaces the scene,
    // so a reference must not be kept across it.
    Scene& scene() { return static_cast<Scene&>(*runtime.CurrentScene()); }
    Pendral::Index Top() { return scene().common.modalChanger.activeIndex(); }

    void Reload()
    {
        runtime.LoadScene("Title");
        Step();
    }

    void Open(ModalIndex index)
    {
        scene().common.modalChanger.Push(index);
        // 30 frames, so that the dialog has opened before the test goes on.
        Wait(0.5f);
    }

    void Choose(std::string_view path)
    {
        Tap(path);
        Wait(0.5f);
    }

    void Back()
    {
        Press(Engine::Key::Back);
        Wait(0.5f);
    }

    static constexpr int none = Pendral::ModalDefine::emptyIndex;

    Engine::Provided<Pendral::EngineLogger, ILogger> logger{runtime.services};
    Pendral::StaticCanvas lasting{runtime, logger};
    LocalizeController localize{runtime.strings};
    RecordingDesktop browser;
    Engine::Provided<Links> links{runtime.services, Settings::Links{.storePage = "https://shop.test"}, "", browser};
    FakeAdManager ads;

private:
    // Static because it runs before the members of the fixture are built. The slash that ends
    // built makes substr leave keys that start with views/title/ or animations/title/, relative to
    // the asset folder, as Sandbox needs them.
    static Assets TitleAssets()
    {
        const std::string built = Engine::SystemFolders::Assets("brothwynne") + '/';
        Assets assets{{"text/en/UI.json", Engine::Files::Read(built + "text/en/UI.json")}};
        for (const char* folder : {"views/title", "animations/title"})
            for (const std::string& path : Engine::Files::List(built + folder, ".xml"))
                assets[path.substr(built.size())] = Engine::Files::Read(path);
        return assets;
    }
};
}
