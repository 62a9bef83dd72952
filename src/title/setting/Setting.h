#pragma once

#include "foundation/contracts/Title.h"
#include "framework/modals/Dialog.h"
#include "title/setting/SettingView.h"

namespace Kettlemoor
{
class IAdManager;

using SettingPresenter = Presenter<SettingView>;

// The sound switches, and the way to the help and the small print. The switches themselves are the audio's to keep.
class Setting : public Dialog<SettingPresenter>, public ISetting
{
public:
    Setting(DialogContext& context, IAdManager& adManager);

    Observable<bool>& changeBgmEnable() override { return m_ChangeBgmEnable; }

    Task<> Begin() override;

private:
    void Connect(SettingView& view) override;

    IAdManager& m_AdManager;
    Subject<bool> m_ChangeBgmEnable;
};
}
