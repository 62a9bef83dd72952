#pragma once

#include "engine/scene/Node.h"
#include "foundation/Prelude.h"
#include "foundation/data/Enums.h"

namespace Kettlemoor
{
class FeverView;

class IFeverPresenter
{
public:
    virtual ~IFeverPresenter() = default;

    virtual void Play(FeverState state) = 0;
    // The share of the time that is left.
    virtual void UpdateGauge(float gauge) = 0;
    virtual void End() = 0;
};

// Makes the fever's view at the first fever, and leaves it to the scene.
class FeverPresenter : public IFeverPresenter, public Owner
{
public:
    explicit FeverPresenter(ITemplateLoader& templateLoader) : m_TemplateLoader(templateLoader) {}

    void Play(FeverState state) override { PlayAsync(state).Forget(); }
    void UpdateGauge(float gauge) override;
    void End() override;

private:
    Task<> PlayAsync(FeverState state);

    ITemplateLoader& m_TemplateLoader;
    Handle<FeverView> m_View;
    bool m_IsViewRequested = false;
};
}
